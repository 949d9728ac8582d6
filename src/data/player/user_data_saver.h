#pragma once

#include "platform/scene/component.h"

/// Saves the record and schedules the reminders when the game goes to the background, and cancels
/// them when it starts or returns.
class UserDataSaver final : public Component {
 public:
  /// Start hook, before the first scene.
  static void Init();

 private:
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
};
