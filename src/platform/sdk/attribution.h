#pragma once

#include <functional>
#include <optional>
#include <string>

/// What brought the player to the game. A text that is not known is empty.
struct Attribution {
  std::string trackerToken;
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string clickLabel;
  std::string adid;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
};

struct AttributionEvent {
  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  std::string token;
  std::optional<Revenue> revenue;
};

struct AttributionConfig {
  enum class Environment { sandbox, production };
  enum class LogLevel { verbose, info, error };

  std::string appToken;
  Environment environment = Environment::sandbox;
  LogLevel logLevel = LogLevel::error;
  bool sendInBackground = false;
  bool preinstallTracking = false;
  bool launchDeferredDeepLinks = false;
  /// Called on a thread of the service's own.
  std::function<void(Attribution)> onAttributionChanged;
  std::string receiverName;
};

/// The service that ties an install to the campaign that caused it.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void Start(AttributionConfig config) = 0;
  virtual std::optional<Attribution> CurrentAttribution() = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};
