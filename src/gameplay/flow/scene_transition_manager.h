#pragma once

#include <string>

#include "platform/core/event.h"

/// The way into every level.
class SceneTransitionManager {
 public:
  /// Loads the level's scene. Unless it is a restart, its start is reported to analytics.
  static void OpenLevel(int level, bool isRestart);
  /// Replaces the running scene at the end of the frame.
  static void LoadScene(std::string sceneName);

  /// Raised once for each `LoadScene`, when its scene is ready.
  static inline Event<> OnAfterSceneLoaded;
};
