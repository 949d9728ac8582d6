#pragma once

#include "platform/core/event.h"

/// Starts the social network's service and tells it that the game is running.
class FacebookManager {
 public:
  static void Init();
  static void OnHideGame(bool isGameShown);

  static bool isInitialized() { return initialized; }
  static inline Event<> OnInitialized;

 private:
  static void OnStarted();

  static inline bool initialized = false;
};
