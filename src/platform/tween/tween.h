#pragma once

#include <functional>
#include <memory>

#include "platform/core/callback.h"
#include "platform/core/math.h"
#include "platform/core/task.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"

namespace detail {
class TweenState;
class SequenceState;
}  // namespace detail

enum class LoopType { restart, yoyo };

/// A handle on a running animation, which needs no handle to go on. It begins with the next pass
/// of the tweens, reading its start value once its delay is over, and dies with its target.
/// Every operation on an empty or ended tween does nothing.
class Tween {
 public:
  static constexpr int forever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

  Tween SetEase(Ease ease, float overshoot = defaultOvershoot, float period = 0) const;
  Tween SetEase(AnimationCurve curve) const;
  Tween SetDelay(float seconds) const;
  /// How often it plays in all; a yoyo's way back counts as one.
  Tween SetLoops(int count, LoopType type = LoopType::restart) const;
  /// Lets `Tweens::Kill` find it by `id` as well as by its target. It dies with its id too.
  Tween SetId(AnyRef id) const;
  /// The end value counts from the start value.
  Tween SetRelative() const;
  /// Jumps to the end value now, and runs back to the value that the target had.
  Tween From() const;
  Tween OnUpdate(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  bool IsActive() const;
  /// Stops it where it is, or, with `complete`, at its end. An endless one has no end to jump to.
  void Kill(bool complete = false) const;

  /// Completes when the tween has ended, whether it completed, was killed or lost its target.
  Task<> Ended() const;
  Task<> operator co_await() const { return Ended(); }

 protected:
  friend class Sequence;
  std::shared_ptr<detail::TweenState> state;
};

/// Tweens and actions played one after another. It has no target: give it an id.
class Sequence : public Tween {
 public:
  Sequence();

  /// Takes over a tween that has not begun. Each repetition runs it from the same start value.
  Sequence& Append(const Tween& tween);
  Sequence& AppendCallback(Action<> action);
};

namespace Tweens {

/// A tween of whatever `get` and `set` reach, towards `end`. `T` is float, Vec2, Vec3 or Color.
/// The two are called only while `target` lives; an empty target gives a tween that lives anyway.
template <class T>
Tween To(AnyRef target, std::function<T()> get, std::function<void(T)> set, T end, float seconds);

/// A tween of a number from `start` to `end`.
Tween Value(AnyRef target, float start, float end, float seconds, std::function<void(float)> set);

/// Kills every tween whose target or id is this object.
void Kill(AnyRef targetOrId, bool complete = false);

/// How many are running.
std::size_t Count();

/// For the engine: advances every tween.
void Update(float seconds);
/// For the engine: ends the tweens whose target has gone.
void DropOrphans();

}  // namespace Tweens
