/*
 * Wraps a plain value in the parameter class for its type and appends it through the last Add,
 * which returns the list for chaining.
 */
#include "services/analytics/event_parameters.h"

#include <fmt/format.h>

// fmt gives the shortest text that reads back as the same double: 0.5 is "0.5", where
// std::to_string would give "0.500000".
std::string FirebaseMetricDoubleParameter::ValueToString() const { return fmt::to_string(val); }

EventParameters& EventParameters::Add(std::string key, std::string value) {
  return Add(std::make_shared<FirebaseDimensionParameter>(std::move(key), std::move(value)));
}

EventParameters& EventParameters::Add(std::string key, int value) {
  return Add(std::make_shared<FirebaseMetricParameter>(std::move(key), value));
}

EventParameters& EventParameters::Add(std::string key, double value) {
  return Add(std::make_shared<FirebaseMetricDoubleParameter>(std::move(key), value));
}

EventParameters& EventParameters::Add(std::shared_ptr<const FirebaseParameter> parameter) {
  parameters.push_back(std::move(parameter));
  return *this;
}
