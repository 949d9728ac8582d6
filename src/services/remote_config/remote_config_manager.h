#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/task.h"

class FirebaseDefaultSO;

/// The tuning values that can be changed after the game has shipped. A getter answers the empty
/// value of its type before `Init`, then the default, then what was fetched.
class RemoteConfigManager {
 public:
  static constexpr std::string_view platformPrefix = "_android";
  static constexpr int timeout = 5000;  // milliseconds

  /// Sets the defaults and fetches. It settles whatever fails, and however slow the fetch is.
  static void Init(Ref<FirebaseDefaultSO> defaults, Action<> onComplete);
  static Task<> InitAsync(Ref<FirebaseDefaultSO> defaults);
  /// Whether the values are settled for this process.
  static bool isInitialized() { return initialized; }
  static inline Event<> OnInitialized;

  /// A JSON object: "enabled", "show_after_first_interstitial" and "frequency".
  static std::string remove_ads_popup_rules();
  /// A JSON list of the won levels after which the player is asked for a rating.
  static std::string rate_us_show_level();
  /// Interstitials begin once the player's level exceeds this.
  static int interstitial_show_first_level();
  static int interstitial_show_per_level();
  static bool show_remove_ads_iap();

  /// With `hasPrefix`, the key is read with `platformPrefix` after it.
  static std::string GetStringValue(std::string_view key, bool hasPrefix);
  static int GetIntValue(std::string_view key, bool hasPrefix);
  static bool GetBoolValue(std::string_view key, bool hasPrefix);

 private:
  static Task<> Settle(Ref<FirebaseDefaultSO> defaults, Action<> onComplete);

  static inline bool initialized = false;
};
