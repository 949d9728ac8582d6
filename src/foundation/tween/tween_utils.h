#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/tween/transform_tweens.h"

class Graphic;
class SpriteRenderer;

/// Plays a designer's record on a target: writes the start value if the record has one, and tweens
/// the same property to the record's value.
namespace TweenUtils {

/// Gives a tween the record's ease, delay and direction.
Tween DOData(const Tween& tween, const TweenDataBase& data);

Tween DOScale(Ref<Transform> target, const TweenDataFloat& data);
Tween DOScale(Ref<Transform> target, const TweenDataVector3& data);
Tween DOScaleX(Ref<Transform> target, const TweenDataFloat& data);
Tween DOScaleY(Ref<Transform> target, const TweenDataFloat& data);

Tween DOMove(Ref<Transform> target, const TweenDataVector3& data);
Tween DOMoveX(Ref<Transform> target, const TweenDataFloat& data);
Tween DOMoveY(Ref<Transform> target, const TweenDataFloat& data);
Tween DOLocalMove(Ref<Transform> target, const TweenDataVector3& data);
Tween DOLocalMoveX(Ref<Transform> target, const TweenDataFloat& data);
Tween DOLocalMoveY(Ref<Transform> target, const TweenDataFloat& data);

Tween DORotate(Ref<Transform> target, const TweenDataVector3& data, RotateMode mode);
Tween DORotateZ(Ref<Transform> target, const TweenDataFloat& data, RotateMode mode);
Tween DOLocalRotate(Ref<Transform> target, const TweenDataVector3& data, RotateMode mode);
Tween DOLocalRotateZ(Ref<Transform> target, const TweenDataFloat& data, RotateMode mode);

Tween DOAnchorPos(Ref<RectElement> target, const TweenDataVector3& data);
Tween DOAnchorPosX(Ref<RectElement> target, const TweenDataFloat& data);
Tween DOAnchorPosY(Ref<RectElement> target, const TweenDataFloat& data);
/// The record's x is the left anchor and its y the right one.
Tween DOAnchorX(Ref<RectElement> target, const TweenDataVector3& data);
Tween DOSizeDelta(Ref<RectElement> target, const TweenDataVector3& data);
Tween DOSizeDeltaX(Ref<RectElement> target, const TweenDataFloat& data);
Tween DOSizeDeltaY(Ref<RectElement> target, const TweenDataFloat& data);

Tween DOColor(Ref<Graphic> target, const TweenDataColor& data);
Tween DOColor(Ref<SpriteRenderer> target, const TweenDataColor& data);
Tween DOColorAlpha(Ref<Graphic> target, const TweenDataFloat& data);
Tween DOColorAlpha(Ref<SpriteRenderer> target, const TweenDataFloat& data);

/// Feeds `setter` a number that always runs from `valueStart`, for as long as `target` lives.
Tween To(AnyRef target, std::function<void(float)> setter, const TweenDataFloat& data);

// Without a record.

Tween DOColorAlpha(Ref<Graphic> target, float alpha, float duration);
Tween DOAnchorPosPath(Ref<RectElement> target, const std::vector<Vec3>& path, float duration,
                      PathType pathType = PathType::linear, PathMode pathMode = PathMode::full3D,
                      int resolution = 10, Color gizmoColor = {});
/// Swings the scale between what it is now and that plus `scaleChange`.
Tween DOWobble(Ref<Transform> rt, Vec2 scaleChange, float wobblePerSecond, float duration);
/// A wave from 0 at `pos` 0 to 1 at `scale`, and back.
float GetSinWaveValueAt(float pos, float scale);

}  // namespace TweenUtils
