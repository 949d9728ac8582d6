/*
 * Runs coroutines on behalf of components, resuming each when its wait is over. Start takes the
 * first step at once, Run resumes those due in a phase, and Stop and StopAll only set a flag.
 * Sweep alone removes entries, so it must not be reached from within Run, whose indexes would
 * shift.
 */
#include "platform/scene/routines.h"

#include <memory>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace Routines {
namespace {

// Sixty frames of a sixtieth must count as a second, however the sum was rounded.
constexpr double slack = 1e-6;

struct Running {
  std::uint64_t id;
  const Component* host;
  Routine routine;
  bool over = false;

  Phase phase = Phase::frame;
  std::uint64_t frameOfYield = 0;
  double dueGameTime = 0;
  double dueRealTime = 0;

  // A frame wait needs a later frame than the one it began in, and both times reached; a time of 0
  // sets no limit. The other phases are due at the next Run of that phase.
  bool IsDue(Phase now) const {
    if (over || phase != now) return false;
    return phase != Phase::frame ||
           (Clock::FrameCount() > frameOfYield && Clock::GameTime() + slack >= dueGameTime &&
            Clock::RealTime() + slack >= dueRealTime);
  }

  void Step() {
    // Stays null if the step throws, which ends the routine just as finishing does.
    const Wait::Any* wait = nullptr;
    RunGuarded(host, [&] { wait = routine.Step(); });
    if (wait) {
      BeginWait(*wait);
    } else {
      over = true;
    }
  }

  void BeginWait(const Wait::Any& wait) {
    const auto* game = std::get_if<Wait::Seconds>(&wait);
    const auto* real = std::get_if<Wait::RealSeconds>(&wait);
    frameOfYield = Clock::FrameCount();
    // Counted from now, so half a second begun at 2 is due at 2.5.
    dueGameTime = game ? Clock::GameTime() + game->seconds : 0;
    dueRealTime = real ? Clock::RealTime() + real->seconds : 0;
    phase = std::holds_alternative<Wait::PhysicsStep>(wait)  ? Phase::physicsStep
            : std::holds_alternative<Wait::EndOfFrame>(wait) ? Phase::endOfFrame
                                                             : Phase::frame;
  }
};

// Held by pointer, so a Running stays in place when its own step starts others and the list grows.
auto& All() { return Immortal<std::vector<std::unique_ptr<Running>>>(); }

}  // namespace

RoutineHandle Start(Component& host, Routine routine) {
  static std::uint64_t lastId = 0;
  Running& running =
      *All().emplace_back(std::make_unique<Running>(Running{++lastId, &host, std::move(routine)}));
  // May already finish the routine, whose entry then stays until the next Sweep.
  running.Step();
  return {running.id};
}

// Host and id must both match, so a handle used with another host stops nothing.
void Stop(const Component& host, RoutineHandle handle) {
  for (const auto& running : All())
    running->over |= running->host == &host && running->id == handle.id;
}

void StopAll(const Component& host) {
  for (const auto& running : All()) running->over |= running->host == &host;
}

void Run(Phase phase) {
  // Those started on the way have had their step.
  for (std::size_t i = 0, count = All().size(); i < count; ++i) {
    // The list is fetched anew each time, since a step may make it reallocate.
    if (All()[i]->IsDue(phase)) All()[i]->Step();
  }
}

void Sweep() {
  // One at a time and out of the list, since a routine's scopes may start or stop others.
  for (std::size_t i = 0; i < All().size();) {
    if (!All()[i]->over) {
      ++i;
      continue;
    }
    const auto ended = std::move(All()[i]);
    All().erase(All().begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Routines
