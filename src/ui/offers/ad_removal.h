#pragma once

#include "data/player/user.h"
#include "services/remote_config/remote_config_manager.h"

/// Whether the player still has ads, and the remote configuration lets us sell their removal.
inline bool IsAdRemovalOnOffer() {
  return !User::cur().RemovedAds() && RemoteConfigManager::show_remove_ads_iap();
}
