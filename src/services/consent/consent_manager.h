#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

namespace TarskStudio::TarskLibs::GDPR {

/// The privacy entry that the settings offer.
enum class TarskGdprType {
  Default,  ///< the consent service's privacy-options form
  Custom,   ///< the game's own do-not-sell popup
  None,
};

/// Decides when ads may start, and keeps the player's privacy choices. It outlives its scene.
class TarskGdprManager final : public Component {
 public:
  static constexpr std::string_view DO_NOT_SELL_KEY = "com.tarskgdpr.doNotSell";

  /// Runs the consent flow. `initAdManager` is called at most once, on the main thread: when ads
  /// may be requested, or when the flow fails.
  void Init(Action<> initAdManager);
  /// Calls the listener when the ads are started, on whichever thread that is, or at once if they
  /// have been. Any thread may call this.
  static void SubscribeOnInitialize(std::function<void()> onInitialized);

  static bool IsDoNotSell();
  static void SetIsDoNotSell(bool value);

  /// Fails when the geo-location service gives a malformed answer.
  static Task<TarskGdprType> GetGdprType();
  static void ShowPrivacyOptionsForm();

 private:
  /// What the consent service's threads share; they never touch the component.
  struct Flow {
    Action<> _initAdManager;
    std::atomic<bool> _isInitAdManagerCalled = false;
  };

  void OnCreate() override;
  static void OnConsentUpdated(const std::shared_ptr<Flow>& flow, bool failed);
  static void StartAdsIfAllowed(const std::shared_ptr<Flow>& flow, bool failed);
  static void StartAds(const std::shared_ptr<Flow>& flow);

  std::shared_ptr<Flow> flow = std::make_shared<Flow>();
  static inline std::mutex listenersMutex;  // Guards the next two.
  static inline std::vector<std::function<void()>> _onInitialized;
  static inline bool _isInitialized = false;
  static inline std::optional<bool> _isDoNotSell;
};

class TarskGdprUtilities {
 public:
  /// Whether the device is in a US state that has a do-not-sell choice.
  static Task<bool> IsCustomGdprRegion();
};

}  // namespace TarskStudio::TarskLibs::GDPR

using TarskStudio::TarskLibs::GDPR::TarskGdprManager;
using TarskStudio::TarskLibs::GDPR::TarskGdprType;
