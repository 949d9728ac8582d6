/*
 * Keeps the list of running tweens and advances them. Update passes each one the frame's seconds;
 * Advance adds them up, Seek turns the sum into a loop and a fraction for Show, and End reports
 * the outcome once. Ended tweens stay listed until Sweep, so that indices hold while the list is
 * visited.
 */
#include "platform/tween/tween_state.h"

#include <limits>
#include <utility>

#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace {

// A whole number of frames must reach a duration, however the sum was rounded.
constexpr double slack = 1e-6;

long started = 0;

auto& All() { return Immortal<std::vector<std::shared_ptr<detail::TweenState>>>(); }

/// Visits the running tweens, but not those that the visits start.
template <class Visitor>
void ForEachRunning(Visitor visit) {
  // By index and with the count fixed beforehand, since a visit may append and so move the
  // vector's storage.
  for (std::size_t i = 0, count = All().size(); i < count; ++i) {
    detail::TweenState& tween = *All()[i];
    if (!tween.ended && !tween.inSequence) visit(tween);
  }
}

void Sweep() {
  // One at a time and out of the list, since what a tween's functions hold may start or kill
  // others.
  for (std::size_t i = All().size(); i-- > 0;) {
    // A tween that was taken over is held by its sequence, so the list can let go of it.
    if (!All()[i]->ended && !All()[i]->inSequence) continue;
    const auto over = std::move(All()[i]);
    All().erase(All().begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

namespace detail {

double TweenState::Length() const {
  if (loops == Tween::forever && duration > 0) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(loops, 1);
}

bool TweenState::Seek(double time) {
  const bool atEnd = time + slack >= Length();
  if (atEnd) {
    Show(std::max(loops, 1) - 1, 1);
  } else if (time >= delay) {
    // With delay 1, duration 2 and 3 loops, time 4 gives 1.5, the middle of loop 1. A zero
    // duration does not get here, since its end is its delay.
    const double loopsDone = (time - delay) / duration;
    Show(static_cast<long>(loopsDone), static_cast<float>(glm::fract(loopsDone)));
  } else {
    return false;
  }
  if (!ended) onUpdate();
  return atEnd;
}

float TweenState::Eased(long loop, float fraction) const {
  // A yoyo of two loops ends in loop 1 at fraction 1, which becomes 0: back at the start.
  if (loopType == LoopType::yoyo && loop % 2 == 1) fraction = 1 - fraction;
  if (!curve.keys.empty()) return curve.Evaluate(fraction);
  return EvaluateEase(ease, fraction, overshoot, period);
}

void TweenState::Advance(float seconds) {
  if (IsOrphan()) return End(false);
  elapsed += seconds;
  std::optional<bool> atEnd;
  // `atEnd` stays empty if Seek does not return, and the tween then ends without onComplete.
  RunGuarded(target.Get(), [&] { atEnd = Seek(elapsed); });
  if (!atEnd || *atEnd) End(atEnd.has_value());
}

void TweenState::Kill(bool complete) {
  complete = complete && !ended && !IsOrphan() && std::isfinite(Length());
  if (complete) RunGuarded(target.Get(), [&] { Seek(Length()); });
  End(complete);
}

void TweenState::End(bool completed) {
  // Set before the callbacks, so that a Kill from one of them does nothing.
  if (std::exchange(ended, true)) return;
  if (completed) RunGuarded(target.Get(), onComplete);
  if (awaited) awaited->Complete();
}

void StartTween(std::shared_ptr<TweenState> state) {
  ++started;
  All().push_back(std::move(state));
}

long TweensStarted() { return started; }

}  // namespace detail

void Tweens::Kill(AnyRef targetOrId, bool complete) {
  // An empty reference would match tweens that have no target or id.
  if (!targetOrId) return;
  ForEachRunning([&](detail::TweenState& tween) {
    if (tween.target == targetOrId || tween.id == targetOrId) tween.Kill(complete);
  });
}

std::size_t Tweens::Count() {
  std::size_t count = 0;
  ForEachRunning([&](const detail::TweenState&) { ++count; });
  return count;
}

void Tweens::Update(float seconds) {
  ForEachRunning([&](detail::TweenState& tween) { tween.Advance(seconds); });
  Sweep();
}

void Tweens::DropOrphans() {
  ForEachRunning([](detail::TweenState& tween) {
    if (tween.IsOrphan()) tween.Kill(false);
  });
  Sweep();
}
