/*
 * Brings the game up in a fixed order: component types, local SDKs, the hooks that precede the
 * first scene, the scene itself, then the thread dispatcher. Start relies on an open data folder,
 * which main sets up through OpenDataFolder beforehand.
 */
#include "app/game.h"

#include "app/components.h"
#include "data/player/user_data_saver.h"
#include "data/rewards/reward_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/thread_dispatcher.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"
#include "platform/sdk/local/local_sdks.h"
#include "ui/popups/popup_manager.h"

namespace {

void RunHooksBeforeFirstScene() {
  LifecycleEmitter::Init();
  AudioManager::Init();
  PopupManager::Init();
  RewardManager::Init();
  // Creates the object that saves the record on pause, so it is there before the first scene
  // loads.
  UserDataSaver::Init();
}

void RunHooksAfterFirstScene() { ThreadDispatcher::Init(); }

}  // namespace

void Game::RegisterComponents() {
  RegisterFoundationComponents();
  RegisterDataComponents();
  RegisterServicesComponents();
  RegisterGameplayComponents();
  RegisterObstacleComponents();
  RegisterBoosterComponents();
  RegisterUiComponents();
  RegisterMechanicComponents();
}

void Game::OpenDataFolder(const std::filesystem::path& folder) {
  DataFolder::Open(folder);
  // Preferences take their path from DataFolder, so the folder has to be open first.
  Preferences::Open(DataFolder::Path());
}

void Game::Start() {
  RegisterComponents();
  InstallLocalSdks();

  RunHooksBeforeFirstScene();
  Engine::LoadStartScene();
  RunHooksAfterFirstScene();
}
