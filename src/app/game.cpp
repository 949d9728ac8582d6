#include "app/game.h"

#include "app/components.h"
#include "foundation/audio/audio_manager.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"

namespace {

void RunHooksBeforeFirstScene() { AudioManager::Init(); }

void RunHooksAfterFirstScene() {}

}  // namespace

void Game::RegisterComponents() {
  RegisterFoundationComponents();
  RegisterDataComponents();
  RegisterServicesComponents();
  RegisterGameplayComponents();
  RegisterUiComponents();
}

void Game::Start(const std::filesystem::path& dataFolder) {
  DataFolder::Open(dataFolder);
  Preferences::Open(DataFolder::Path());
  RegisterComponents();

  RunHooksBeforeFirstScene();
  Engine::LoadStartScene();
  RunHooksAfterFirstScene();
}
