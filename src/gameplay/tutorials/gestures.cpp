/*
 * Builds looping finger gestures as tween sequences. LoopFrom makes the opening that both share,
 * and each gesture appends its own remainder.
 */
#include "gameplay/tutorials/gestures.h"

#include "foundation/tween/tween_utils.h"

namespace {

Sequence LoopFrom(Ref<Transform> finger, Vec3 place, const TweenDataFloat& first) {
  // The start scale is copied because the callback outlives the reference to `first`.
  const auto begin = [finger, place, scale = first.valueStart] {
    finger->SetPosition(place);
    finger->SetLocalScale(Vec3(scale));
  };
  // Run at once to place the finger before the sequence plays, and again in each loop to undo the
  // previous round.
  begin();
  Sequence loop;
  loop.AppendCallback(begin).Append(TweenUtils::DOScale(finger, first)).SetLoops(Tween::forever);
  return loop;
}

}  // namespace

Tween Gestures::Drag(Ref<Transform> finger, const TweenDataFloat& first,
                     const TweenDataVector3& move, const TweenDataFloat& last) {
  return LoopFrom(finger, move.valueV3Start, first)
      .Append(TweenUtils::DOMove(finger, move))
      .Append(TweenUtils::DOScale(finger, last));
}

Tween Gestures::Tap(Ref<Transform> finger, Vec3 place, const TweenDataFloat& first,
                    const TweenDataFloat& last) {
  return LoopFrom(finger, place, first).Append(TweenUtils::DOScale(finger, last));
}
