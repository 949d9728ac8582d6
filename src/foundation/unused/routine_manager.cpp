/*
 * Builds the common waits, lerps and repeats as coroutines, and hosts them on a manager when the
 * caller names no live component. A wait in seconds is the repeat-every-frame routine with empty
 * actions, and the delayed and periodic routines nest such waits. Timed routines add up Tick once
 * a step, so they overshoot the duration by up to a step. A routine has to be stopped with the
 * owner it was started with, since both calls choose the manager only when no owner is given.
 */
#include "foundation/unused/routine_manager.h"

#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace TarskStudio::TarskLibs::Utilities {
namespace {

// The step length is a value, while a StepClock needs something to call.
float PhysicsStepLength() { return Clock::physicsStep; }

float Tick(const StepClock& clock) { return clock ? clock() : Clock::DeltaTime(); }

bool Fires(const Interrupt& interrupt) { return interrupt && interrupt(); }

}  // namespace

StepClock TimeHelper::FixedDeltaTimeFunc() { return &PhysicsStepLength; }

Ref<RoutineManager> RoutineManager::Instance() {
  if (s_isQuitting) return {};
  // OnCreate fills s_instance while the component is being added, and the return below relies on
  // that.
  if (!s_instance) Scenes::CreateObject("RoutineManager")->AddComponent<RoutineManager>();
  return s_instance;
}

void RoutineManager::OnCreate() {
  if (s_instance) {
    GetObject().Destroy();
  } else {
    s_instance = this;
  }
}

Routine RoutineManager::WaitForSecondsRoutine(float duration, StepClock clock,
                                              Interrupt interrupt) {
  return RunInEveryUpdateForAWhileRoutine(duration, {}, {}, std::move(interrupt), std::move(clock));
}

// Zero or a negative count ends at once, without waiting for a frame.
Routine RoutineManager::WaitForFramesRoutine(int delayInFrames) {
  for (int i = 0; i < delayInFrames; ++i) co_yield Wait::NextFrame();
}

Routine RoutineManager::RunDelayedRoutine(float delayInSeconds, Action<> action,
                                          Interrupt interrupt, StepClock clock) {
  co_yield WaitForSecondsRoutine(delayInSeconds, clock, interrupt);
  action();
}

Routine RoutineManager::RunDelayedInFramesRoutine(Action<> action, int delayInFrames) {
  co_yield WaitForFramesRoutine(delayInFrames);
  action();
}

Routine RoutineManager::LerpRoutine(Action<float> lerpAction, Action<> completedAction,
                                    Interrupt interrupt, StepClock clock, float durationInSeconds,
                                    bool useFixedUpdate) {
  if (!lerpAction) {
    Log::Error("LerpRoutine --> lerpAction cannot be null!");
    co_return;
  }
  // A clock from the caller wins. Without one, physics steps must be counted by their own length
  // and not by the frame's.
  if (!clock && useFixedUpdate) clock = TimeHelper::FixedDeltaTimeFunc();
  const Wait::Any nextStep = useFixedUpdate ? Wait::Any(s_waitForFixedUpdate) : Wait::NextFrame();
  // A duration of zero or less skips the loop, and with it the division, and goes straight to 1.
  // With 1 second and steps of 0.4, lerpAction sees 0, 0.4, 0.8 and then 1.
  for (float t = 0; durationInSeconds > 0 && t < 1;) {
    if (Fires(interrupt)) {
      completedAction();
      co_return;
    }
    lerpAction(t);
    t += Tick(clock) / durationInSeconds;
    co_yield nextStep;
  }
  lerpAction(1);
  completedAction();
}

Routine RoutineManager::RunInEveryUpdateForAWhileRoutine(float duration, Action<> actionToRepeat,
                                                         Action<> completedAction,
                                                         Interrupt interrupt, StepClock clock) {
  float elapsed = 0;
  // The body comes before the test, so even a duration of 0 acts once and takes a frame. With 1
  // second and steps of 0.4, the action runs at 0.4, 0.8 and 1.2, and completion follows a frame
  // later.
  do {
    elapsed += Tick(clock);
    if (Fires(interrupt)) co_return;
    actionToRepeat();
    co_yield Wait::NextFrame();
  } while (elapsed < duration);
  completedAction();
}

Routine RoutineManager::RunPeriodicallyForAWhileRoutine(float duration, float period,
                                                        Action<> actionToRepeat,
                                                        float firstTimeDelay,
                                                        Action<> completedAction,
                                                        Interrupt interrupt, StepClock clock) {
  if (firstTimeDelay > 0) co_yield WaitForSecondsRoutine(firstTimeDelay, clock, interrupt);
  float elapsed = 0;
  const Action<> count = [&] { elapsed += Tick(clock); };
  // These lambdas refer to locals of this routine, which stay alive in its frame while it waits
  // for the nested one. With duration 1, period 0.5 and steps of 0.25, the action runs at 0 and
  // 0.5, and the routine completes at 1.
  const Interrupt isOver = [&] { return elapsed >= duration || Fires(interrupt); };
  do {
    actionToRepeat();
    // Asked after the action, so the action runs once even if the interrupt already holds.
    if (Fires(interrupt)) co_return;
    co_yield RunInEveryUpdateForAWhileRoutine(period, count, Action<>(), isOver, clock);
  } while (elapsed < duration);
  completedAction();
}

Routine RoutineManager::RunForeverInEveryUpdateRoutine(Action<> actionToRepeat,
                                                       Action<> completedAction,
                                                       Interrupt interrupt) {
  // Asked before the action, so an interrupt that already holds leads straight to completedAction.
  while (!Fires(interrupt)) {
    actionToRepeat();
    co_yield Wait::NextFrame();
  }
  completedAction();
}

RoutineHandle RoutineManagerExtensions::StartRoutine(Routine routine, Ref<Component> routineOwner) {
  if (!routineOwner) routineOwner = RoutineManager::Instance();
  return routineOwner->StartRoutine(std::move(routine));
}

void RoutineManagerExtensions::StopRoutine(RoutineHandle routineHandle,
                                           Ref<Component> routineOwner) {
  if (!routineOwner) routineOwner = RoutineManager::Instance();
  // The manager is empty too once the game is quitting.
  if (routineOwner) routineOwner->StopRoutine(routineHandle);
}

}  // namespace TarskStudio::TarskLibs::Utilities
