#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/sdk/attribution.h"

/// Starts the attribution service and reports, once per install, what brought the player.
class AdjustManager {
 public:
  static void Init();

  static void OnAdjustAttributeReceived(const std::optional<Attribution>& attribution);
  static void LogFirebaseEvents(const Attribution& attribution);

  static bool didFetchCampaignInfo();
  /// Whether the player came from a network that pays people to install games.
  static bool isFromRewardedCampaign();
  /// Raised once the attribution has been stored.
  static inline Event<> OnCampaignInfoChanged;
};
