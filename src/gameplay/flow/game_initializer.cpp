/*
 * Brings up the services when the start scene is first created, then chooses what the player sees.
 * The static flag guards only OnCreate; OnFirstFrame runs for every new instance. It depends on
 * Rules and User having been initialized, since it compares the saved level with the highest one.
 */
#include "gameplay/flow/game_initializer.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "foundation/services.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "platform/core/random.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/attribution/social_manager.h"
#include "services/notifications/cloud_messaging_manager.h"
#include "services/notifications/local_notification_controller.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_defaults.h"
#include "services/store/iap_manager.h"
#include "ui/popups/popup.h"

void GameInitializer::Describe(Fields& fields) {
  fields("firebaseDefaultSO", firebaseDefaultSO);
  fields("AllLevelsCompletedPopup", AllLevelsCompletedPopup);
  fields("tarskGdprManager", tarskGdprManager)("adManager", adManager);
}

void GameInitializer::OnCreate() {
  if (isInitialized) return;
  Engine::SetTargetFrameRate(60);
  FacebookManager::Init();
  AdjustManager::Init();
  // The task is not awaited, so the steps below do not wait for analytics. Remote config does,
  // inside the task.
  InitFirebase(firebaseDefaultSO);
  Rules::Init();
  User::Init();
  IAPManager::Init();
  // The start of the ads is handed over as a callback, so it is left to the consent manager when
  // they begin.
  tarskGdprManager->Init({adManager, &AdManager::Init});
  LocalNotificationController::Init();
  // Only the key's presence is tested, not its value.
  if (Preferences::HasKey(LocalNotificationController::permissionGrantedKey)) {
    CloudMessagingManager::Init();
  }
  isInitialized = true;
}

// Static, as analytics may well start after the start scene has gone.
Task<> GameInitializer::InitFirebase(Ref<FirebaseDefaultSO> defaults) {
  co_await AnalyticsManager::Init();
  RemoteConfigManager::InitAsync(defaults);
}

void GameInitializer::OnFirstFrame() {
  const int level = User::cur().Level();
  // The highest level itself can still be played: with a maximum of 100, level 101 gets the popup,
  // and neither banner nor music is started here.
  if (level > Rules::general.maxLevel) {
    Instantiate(AllLevelsCompletedPopup)->Open();
    return;
  }
  SceneTransitionManager::OpenLevel(level, false);
  Services::AdManager()->ShowBanner();
  using enum AudioManager::MusicType;
  curMusic = Random::Shared().Value() < 0.5f ? gameplay2 : gameplay1;
  Services::audioManager()->PlayMusic(curMusic);
}
