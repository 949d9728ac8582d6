#pragma once

// The workings behind tween.h.

#include <optional>

#include "platform/tween/tween.h"

namespace detail {

/// The timing that every kind of tween shares. Times count from its creation, delay included.
class TweenState {
 public:
  virtual ~TweenState() = default;

  /// How long it lasts; infinite for an endless one.
  double Length() const;
  /// Shows the moment `time`, and tells whether that is the end.
  bool Seek(double time);
  void Advance(float seconds);
  void Kill(bool complete);
  virtual bool IsOrphan() const {
    return !target.GetLifetime().IsAlive() || !id.GetLifetime().IsAlive();
  }
  virtual void Reverse() {}

  AnyRef target;
  AnyRef id;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::restart;
  Ease ease = Ease::unset;
  float overshoot = defaultOvershoot;
  float period = 0;
  AnimationCurve curve;
  bool relative = false;
  Action<> onUpdate;
  Action<> onComplete;

  bool ended = false;
  bool inSequence = false;
  std::optional<TaskSource<>> awaited;

 protected:
  float Eased(long loop, float fraction) const;

 private:
  /// Shows `fraction` of the way through the loop of that number.
  virtual void Show(long loop, float fraction) = 0;
  void End(bool completed);

  double elapsed = 0;
};

/// Hands a tween to the engine.
void StartTween(std::shared_ptr<TweenState> state);
/// How many it has been handed so far.
long TweensStarted();

}  // namespace detail
