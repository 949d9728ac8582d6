/*
 * Keeps an event's parameters as a list of typed values. There is a subclass for text, for whole
 * numbers and for doubles, and each offers its value in two forms: one for the SDK and one as text
 * for the log. EventParameters chooses the subclass by overload, keeps the order of the Add calls
 * and hands the values out through begin and end.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/analytics.h"

/// A named value of an analytics event.
class FirebaseParameter {
 public:
  explicit FirebaseParameter(std::string key) : key(std::move(key)) {}
  virtual ~FirebaseParameter() = default;

  virtual AnalyticsParameter ToFirebase() const = 0;
  virtual std::string ValueToString() const = 0;

  std::string key;
};

class FirebaseDimensionParameter final : public FirebaseParameter {
 public:
  FirebaseDimensionParameter(std::string key, std::string val)
      : FirebaseParameter(std::move(key)), val(std::move(val)) {}
  AnalyticsParameter ToFirebase() const override { return {key, val}; }
  std::string ValueToString() const override { return val; }

  std::string val;
};

class FirebaseMetricParameter final : public FirebaseParameter {
 public:
  FirebaseMetricParameter(std::string key, int val) : FirebaseParameter(std::move(key)), val(val) {}
  // Widened to 64 bits, which leaves the value unchanged.
  AnalyticsParameter ToFirebase() const override { return {key, std::int64_t{val}}; }
  std::string ValueToString() const override { return std::to_string(val); }

  int val;
};

class FirebaseMetricDoubleParameter final : public FirebaseParameter {
 public:
  FirebaseMetricDoubleParameter(std::string key, double val)
      : FirebaseParameter(std::move(key)), val(val) {}
  AnalyticsParameter ToFirebase() const override { return {key, val}; }
  std::string ValueToString() const override;

  double val;
};

/// The parameters of one event, in order: `EventParameters().Add("a", "text").Add("b", 0.5)`.
class EventParameters {
 public:
  EventParameters& Add(std::string key, std::string value);
  EventParameters& Add(std::string key, int value);
  EventParameters& Add(std::string key, double value);
  // The pointer must not be null, since code that walks the list dereferences it. A key added
  // twice is kept twice.
  EventParameters& Add(std::shared_ptr<const FirebaseParameter> parameter);

  auto begin() const { return parameters.begin(); }
  auto end() const { return parameters.end(); }

 private:
  // Shared and const: a copy of the list points to the same values and cannot change them through
  // it.
  std::vector<std::shared_ptr<const FirebaseParameter>> parameters;
};
