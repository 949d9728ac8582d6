#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class ConsentStatus { unknown, required, notRequired, obtained };

struct ConsentRequest {
  enum class DebugGeography { disabled, insideEea, outsideEea };

  bool underAgeOfConsent = false;
  /// Where the test devices, and only they, are taken to be.
  DebugGeography debugGeography = DebugGeography::disabled;
  std::vector<std::string> testDeviceHashedIds;
};

/// The service that asks for consent to ads where the law needs it. It may call back on any thread,
/// and any thread may call it.
class ConsentSdk {
 public:
  /// Called once, with the error's message if there was one.
  using Done = std::function<void(std::optional<std::string> error)>;

  virtual ~ConsentSdk() = default;
  virtual void Update(const ConsentRequest& request, Done onUpdated) = 0;
  virtual void LoadAndShowFormIfRequired(Done onDismissed) = 0;
  virtual bool CanRequestAds() = 0;
  virtual ConsentStatus Status() = 0;
  virtual bool IsFormAvailable() = 0;
  virtual void LoadForm(Done onLoaded) = 0;
  virtual void ShowPrivacyOptionsForm(Done onDismissed) = 0;
  /// Forgets the player's choice.
  virtual void Reset() = 0;
};
