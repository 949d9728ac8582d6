/*
 * Sets up just enough of the game for the service wrappers to run, on top of the engine that the
 * base class has started. Files and preferences go to the test's own folder, which must be opened
 * before the user is loaded.
 */
#include "services_test.h"

#include "app/game.h"
#include "data/player/user.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/lifecycle/thread_dispatcher.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "platform/sdk/local/local_sdks.h"
#include "services/analytics/analytics_manager.h"
#include "support/pointer.h"

ServicesTest::ServicesTest() {
  DataFolder::Open(folder.Path());
  Preferences::Open(folder.Path());
  Game::RegisterComponents();
  LifecycleEmitter::Init();
  ThreadDispatcher::Init();
  User::Init();
  User::cur().SetLevel(7);
  Build(R"({"name": "Camera", "Camera": {}})")->KeepAcrossScenes();
}

void ServicesTest::Install(std::string_view settings) {
  // The settings must be on disk before the SDKs are installed.
  folder.Write("services.json", settings);
  InstallLocalSdks();
}

void ServicesTest::StartAnalytics() {
  const Task<> started = AnalyticsManager::Init();
  RunSeconds(0.2);
  ASSERT_TRUE(started.IsCompleted());
}

void ServicesTest::Tap(std::string_view name) {
  // The frames after the tap let the game handle it.
  Pointer::Tap(name);
  RunFrames(2);
}
