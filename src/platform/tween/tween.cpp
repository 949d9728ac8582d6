/*
 * Implements the handle's operations and the tween that moves a value between two ends. Setters
 * change the shared state through Edit and return a handle on that same state, so calls chain.
 * ValueTween reads its start at the first Show and keeps it for later loops, while From forces
 * that read at once. SetRelative must therefore come before From to have an effect.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_state.h"

namespace {

template <class T>
T Between(T from, T to, float t) {
  return glm::mix(from, to, t);
}
Color Between(Color from, Color to, float t) { return Mix(from, to, t); }

template <class T>
T Sum(T a, T b) {
  return a + b;
}
Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueTween final : public detail::TweenState {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end)
      : get(std::move(get)), set(std::move(set)), end(end) {}

  void Reverse() override {
    // Once the start is known, the tween has begun or been reversed, and another swap would make
    // it jump.
    if (start) return;
    ReadStart();
    // With the value at 10 and an end of 50, it jumps to 50 and runs back to 10.
    std::swap(*start, end);
    set(*start);
  }

 private:
  void ReadStart() {
    start = get();
    // Done once, together with the start, so that loops do not add the offset again.
    if (relative) end = Sum(*start, end);
  }

  void Show(long loop, float fraction) override {
    if (!start) ReadStart();
    set(Between(*start, end, Eased(loop, fraction)));
  }

  std::function<T()> get;
  std::function<void(T)> set;
  std::optional<T> start;
  T end;
};

/// Changes a tween that is still running.
template <class Change>
Tween Edit(const std::shared_ptr<detail::TweenState>& state, Change change) {
  if (state && !state->ended) change(*state);
  return Tween(state);
}

}  // namespace

using detail::TweenState;

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
  return Edit(state, [&](TweenState& tween) {
    tween.ease = ease;
    tween.overshoot = overshoot;
    tween.period = period;
    // A curve with keys takes precedence over `ease`, so an earlier one must go.
    tween.curve = {};
  });
}

Tween Tween::SetEase(AnimationCurve curve) const {
  return Edit(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  // fmax turns a NaN into 0 as well.
  return Edit(state, [&](TweenState& tween) { tween.delay = std::fmax(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit(state, [&](TweenState& tween) {
    // A count below 1 plays once, except `forever` with a duration above 0.
    tween.loops = count;
    tween.loopType = type;
  });
}

Tween Tween::SetId(AnyRef id) const {
  return Edit(state, [&](TweenState& tween) { tween.id = id; });
}

Tween Tween::SetRelative() const {
  return Edit(state, [](TweenState& tween) { tween.relative = true; });
}

Tween Tween::From() const {
  return Edit(state, [](TweenState& tween) {
    // Reversing reads and writes the target, which must still be there.
    if (!tween.IsOrphan()) tween.Reverse();
  });
}

Tween Tween::OnUpdate(Action<> action) const {
  return Edit(state, [&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action<> action) const {
  return Edit(state, [&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const { return state && !state->ended && !state->IsOrphan(); }

void Tween::Kill(bool complete) const {
  // An awaiter may replace this handle.
  if (const auto kept = state) kept->Kill(complete);
}

Task<> Tween::Ended() const {
  if (!state || state->ended) return Task<>::Completed();
  // One source serves all who wait, and End completes it.
  if (!state->awaited) state->awaited.emplace();
  return state->awaited->GetTask();
}

template <class T>
Tween Tweens::To(AnyRef target, std::function<T()> get, std::function<void(T)> set, T end,
                 float seconds) {
  auto state = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end);
  state->target = target;
  state->duration = std::fmax(seconds, 0.f);
  detail::StartTween(state);
  return Tween(std::move(state));
}

// The template's body is in this file, so a further type needs its own line here to link.
template Tween Tweens::To(AnyRef, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To(AnyRef, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tweens::To(AnyRef, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tweens::To(AnyRef, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Value(AnyRef target, float start, float end, float seconds,
                    std::function<void(float)> set) {
  const auto get = [start] { return start; };
  return To<float>(target, get, std::move(set), end, seconds);
}
