/*
 * Gives the wall clock's time and raises two events, one from a routine that waits a second
 * between rounds and one from each frame's update. Both belong to one ClockEvents, whose
 * constructor hooks them to the lifecycle emitter.
 */
#include "data/time_manager.h"

#include "foundation/lifecycle/lifecycle_emitter.h"
#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace {

constexpr Wait::Seconds oneSec{1};

Routine CountSeconds() {
  for (;;) {
    // A listener that fails must not stop the clock for the rest of the run.
    RunGuarded(LifecycleEmitter::instance.Get(), [] { TimeManager::OneSecond().Raise(); });
    co_yield oneSec;
  }
}

struct ClockEvents {
  ClockEvents() {
    LifecycleEmitter::OnStart.AddListener(
        [] { LifecycleEmitter::instance->StartRoutine(CountSeconds()); });
    LifecycleEmitter::OnUpdate.AddListener([this] { oneTick.Raise(); });
  }

  Event<> oneSecond;
  Event<> oneTick;
};

}  // namespace

Instant TimeManager::Now() { return Clock::Now(); }

// Asking for either event sets up the shared ClockEvents, and so starts both.
Event<>& TimeManager::OneSecond() { return Immortal<ClockEvents>().oneSecond; }

Event<>& TimeManager::OneTick() { return Immortal<ClockEvents>().oneTick; }
