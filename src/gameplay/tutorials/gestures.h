#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

/// What a tutorial's finger acts out, over and over until the tween is killed. Each repetition
/// begins at the scale `first.valueStart`.
namespace Gestures {

/// Scales with `first`, moves from the start of `move` to its end, and scales with `last`.
Tween Drag(Ref<Transform> finger, const TweenDataFloat& first, const TweenDataVector3& move,
           const TweenDataFloat& last);
/// Scales with `first` and then `last`, at `place`.
Tween Tap(Ref<Transform> finger, Vec3 place, const TweenDataFloat& first,
          const TweenDataFloat& last);

}  // namespace Gestures
