#pragma once

#include "platform/core/callback.h"
#include "platform/core/clock.h"
#include "platform/scene/component.h"

namespace TarskStudio::TarskLibs::Utilities {

/// Gives the seconds that one step of a routine counts for.
using StepClock = Callback<float()>;
/// Asked once a step; true ends the routine early.
using Interrupt = Callback<bool()>;

struct TimeHelper {
  static StepClock DeltaTimeFunc() { return &Clock::DeltaTime; }
  static StepClock UnscaledDeltaTimeFunc() { return &Clock::UnscaledDeltaTime; }
  static StepClock FixedDeltaTimeFunc();
};

/// Hosts routines for code that has no host, and makes the common ones. It goes with its scene.
/// Without a clock, a routine counts game time.
class RoutineManager final : public Component {
 public:
  /// Made when there is none; empty once the game is quitting.
  static Ref<RoutineManager> Instance();

  /// The frame in which it starts already counts.
  static Routine WaitForSecondsRoutine(float duration, StepClock clock = {},
                                       Interrupt interrupt = {});
  static Routine WaitForFramesRoutine(int delayInFrames);

  /// An interrupt ends the wait, and the action still runs.
  static Routine RunDelayedRoutine(float delayInSeconds, Action<> action, Interrupt interrupt = {},
                                   StepClock clock = {});
  static Routine RunDelayedInFramesRoutine(Action<> action, int delayInFrames);

  /// `lerpAction` sees 0 first and exactly 1 last. An interrupt skips to `completedAction`.
  static Routine LerpRoutine(Action<float> lerpAction, Action<> completedAction,
                             Interrupt interrupt, StepClock clock, float durationInSeconds,
                             bool useFixedUpdate = false);

  /// An interrupt ends these two without `completedAction`.
  static Routine RunInEveryUpdateForAWhileRoutine(float duration, Action<> actionToRepeat,
                                                  Action<> completedAction = {},
                                                  Interrupt interrupt = {}, StepClock clock = {});
  static Routine RunPeriodicallyForAWhileRoutine(float duration, float period,
                                                 Action<> actionToRepeat, float firstTimeDelay = 0,
                                                 Action<> completedAction = {},
                                                 Interrupt interrupt = {}, StepClock clock = {});

  /// Only an interrupt ends it, with `completedAction`.
  static Routine RunForeverInEveryUpdateRoutine(Action<> actionToRepeat,
                                                Action<> completedAction = {},
                                                Interrupt interrupt = {});

 private:
  void OnCreate() override;
  void OnQuit() override { s_isQuitting = true; }

  static inline Ref<RoutineManager> s_instance;
  static inline bool s_isQuitting = false;
  static constexpr Wait::PhysicsStep s_waitForFixedUpdate{};
};

/// Without a live owner, these use the manager.
struct RoutineManagerExtensions {
  static RoutineHandle StartRoutine(Routine routine, Ref<Component> routineOwner = {});
  static void StopRoutine(RoutineHandle routineHandle, Ref<Component> routineOwner = {});
};

}  // namespace TarskStudio::TarskLibs::Utilities
