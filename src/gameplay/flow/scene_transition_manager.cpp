/*
 * Turns level numbers into scene names and loads them. However many loads are pending, one
 * listener waits for the scene and raises the event for each.
 */
#include "gameplay/flow/scene_transition_manager.h"

#include <fmt/format.h>

#include "platform/scene/scenes.h"
#include "services/analytics/analytics_manager.h"

namespace {

constexpr int lastLevelWithOwnStartEvent = 20;

int awaitedLoads = 0;

void SceneLoaded() {
  // The listener and the counter are both reset before the event is raised, so a handler may call
  // LoadScene again and be counted afresh.
  Scenes::OnLoaded().RemoveListener(&SceneLoaded);
  for (int loads = std::exchange(awaitedLoads, 0); loads > 0; --loads) {
    SceneTransitionManager::OnAfterSceneLoaded.Raise();
  }
}

}  // namespace

void SceneTransitionManager::OpenLevel(int level, bool isRestart) {
  if (!isRestart) {
    AnalyticsManager::LogFirebaseEventWithLevel("c_StartLevel");
    if (level <= lastLevelWithOwnStartEvent) {
      // Level 7 is sent as c_StartLevel_0007.
      AnalyticsManager::LogFirebaseEventWithLevel(fmt::format("c_StartLevel_{:04}", level));
    }
  }
  LoadScene(fmt::format("Level{}", level));
}

void SceneTransitionManager::LoadScene(std::string sceneName) {
  Scenes::Load(std::move(sceneName));
  if (awaitedLoads++ == 0) Scenes::OnLoaded().AddListener(&SceneLoaded);
}
