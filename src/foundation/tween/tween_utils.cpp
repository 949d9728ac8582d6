#include "foundation/tween/tween_utils.h"

#include "foundation/utils/values.h"

namespace TweenUtils {
namespace {

template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
  (axis == Axis::x ? vector.x : vector.y) = value;
  return vector;
}

Tween ScaleAlong(Axis axis, Ref<Transform> target, const TweenDataFloat& data) {
  if (data.hasStartValue) target->SetLocalScale(With(target->LocalScale(), axis, data.valueStart));
  return DOData(Tweens::Scale(target, axis, data.value, data.dur), data);
}

Tween MoveAlong(Axis axis, Ref<Transform> target, const TweenDataFloat& data) {
  if (data.hasStartValue) target->SetPosition(With(target->Position(), axis, data.valueStart));
  return DOData(Tweens::Move(target, axis, data.value, data.dur), data);
}

Tween LocalMoveAlong(Axis axis, Ref<Transform> target, const TweenDataFloat& data) {
  if (data.hasStartValue) {
    target->SetLocalPosition(With(target->LocalPosition(), axis, data.valueStart));
  }
  return DOData(Tweens::LocalMove(target, axis, data.value, data.dur), data);
}

Tween AnchoredMoveAlong(Axis axis, Ref<RectElement> target, const TweenDataFloat& data) {
  if (data.hasStartValue) {
    target->SetAnchoredPosition(With(target->AnchoredPosition(), axis, data.valueStart));
  }
  return DOData(Tweens::AnchoredMove(target, axis, data.value, data.dur), data);
}

Tween ResizeAlong(Axis axis, Ref<RectElement> target, const TweenDataFloat& data) {
  if (data.hasStartValue) target->SetSizeDelta(With(target->SizeDelta(), axis, data.valueStart));
  const Vec2 end = With(target->SizeDelta(), axis, data.value);
  return DOData(Tweens::SizeDelta(target, end, data.dur), data);
}

}  // namespace

Tween DOData(const Tween& tween, const TweenDataBase& data) {
  if (data.ease == Ease::curve) {
    tween.SetEase(data.animationCurve);
  } else {
    tween.SetEase(data.ease, data.overshoot, data.period);
  }
  if (data.hasDelay) tween.SetDelay(data.delay);
  if (data.from) tween.From();
  return tween;
}

Tween DOScale(Ref<Transform> target, const TweenDataFloat& data) {
  if (data.hasStartValue) target->SetLocalScale(Vec3(data.valueStart));
  return DOData(Tweens::Scale(target, Vec3(data.value), data.dur), data);
}

Tween DOScale(Ref<Transform> target, const TweenDataVector3& data) {
  if (data.hasStartValue) target->SetLocalScale(data.valueV3Start);
  return DOData(Tweens::Scale(target, data.valueV3, data.dur), data);
}

Tween DOScaleX(Ref<Transform> target, const TweenDataFloat& data) {
  return ScaleAlong(Axis::x, target, data);
}

Tween DOScaleY(Ref<Transform> target, const TweenDataFloat& data) {
  return ScaleAlong(Axis::y, target, data);
}

Tween DOMove(Ref<Transform> target, const TweenDataVector3& data) {
  if (data.hasStartValue) target->SetPosition(data.valueV3Start);
  return DOData(Tweens::Move(target, data.valueV3, data.dur), data);
}

Tween DOMoveX(Ref<Transform> target, const TweenDataFloat& data) {
  return MoveAlong(Axis::x, target, data);
}

Tween DOMoveY(Ref<Transform> target, const TweenDataFloat& data) {
  return MoveAlong(Axis::y, target, data);
}

Tween DOLocalMove(Ref<Transform> target, const TweenDataVector3& data) {
  if (data.hasStartValue) target->SetLocalPosition(data.valueV3Start);
  return DOData(Tweens::LocalMove(target, data.valueV3, data.dur), data);
}

Tween DOLocalMoveX(Ref<Transform> target, const TweenDataFloat& data) {
  return LocalMoveAlong(Axis::x, target, data);
}

Tween DOLocalMoveY(Ref<Transform> target, const TweenDataFloat& data) {
  return LocalMoveAlong(Axis::y, target, data);
}

Tween DORotate(Ref<Transform> target, const TweenDataVector3& data, RotateMode mode) {
  if (data.hasStartValue) target->SetEulerAngles(data.valueV3Start);
  return DOData(Tweens::Rotate(target, data.valueV3, data.dur, mode), data);
}

Tween DORotateZ(Ref<Transform> target, const TweenDataFloat& data, RotateMode mode) {
  if (data.hasStartValue) target->SetRotation(data.valueStart);
  const Vec3 end = Utils::Set(target->EulerAngles(), {.z = data.value});
  return DOData(Tweens::Rotate(target, end, data.dur, mode), data);
}

Tween DOLocalRotate(Ref<Transform> target, const TweenDataVector3& data, RotateMode mode) {
  if (data.hasStartValue) target->SetLocalEulerAngles(data.valueV3Start);
  return DOData(Tweens::LocalRotate(target, data.valueV3, data.dur, mode), data);
}

Tween DOLocalRotateZ(Ref<Transform> target, const TweenDataFloat& data, RotateMode mode) {
  if (data.hasStartValue) target->SetLocalRotation(data.valueStart);
  const Vec3 end = Utils::Set(target->LocalEulerAngles(), {.z = data.value});
  return DOData(Tweens::LocalRotate(target, end, data.dur, mode), data);
}

Tween DOAnchorPos(Ref<RectElement> target, const TweenDataVector3& data) {
  if (data.hasStartValue) target->SetAnchoredPosition(data.valueV3Start);
  return DOData(Tweens::AnchoredMove(target, data.valueV3, data.dur), data);
}

Tween DOAnchorPosX(Ref<RectElement> target, const TweenDataFloat& data) {
  return AnchoredMoveAlong(Axis::x, target, data);
}

Tween DOAnchorPosY(Ref<RectElement> target, const TweenDataFloat& data) {
  return AnchoredMoveAlong(Axis::y, target, data);
}

Tween DOAnchorX(Ref<RectElement> target, const TweenDataVector3& data) {
  const auto get = [target] { return Vec2(target->AnchorMin().x, target->AnchorMax().x); };
  const auto set = [target](Vec2 span) {
    target->SetAnchors({span.x, target->AnchorMin().y}, {span.y, target->AnchorMax().y});
  };
  if (data.hasStartValue) set(data.valueV3Start);
  return DOData(Tweens::To<Vec2>(target, get, set, data.valueV3, data.dur), data);
}

Tween DOSizeDelta(Ref<RectElement> target, const TweenDataVector3& data) {
  if (data.hasStartValue) target->SetSizeDelta(data.valueV3Start);
  return DOData(Tweens::SizeDelta(target, data.valueV3, data.dur), data);
}

Tween DOSizeDeltaX(Ref<RectElement> target, const TweenDataFloat& data) {
  return ResizeAlong(Axis::x, target, data);
}

Tween DOSizeDeltaY(Ref<RectElement> target, const TweenDataFloat& data) {
  return ResizeAlong(Axis::y, target, data);
}

Tween To(AnyRef target, std::function<void(float)> setter, const TweenDataFloat& data) {
  return DOData(Tweens::Value(target, data.valueStart, data.value, data.dur, std::move(setter)),
                data);
}

Tween DOAnchorPosPath(Ref<RectElement> target, const std::vector<Vec3>& path, float duration,
                      PathType pathType, PathMode, int resolution, Color) {
  return Tweens::AnchoredPath(target, {path.begin(), path.end()}, duration, pathType,
                              std::max(resolution, 1));
}

Tween DOWobble(Ref<Transform> rt, Vec2 scaleChange, float wobblePerSecond, float duration) {
  const auto swing = [=, rest = Vec2(rt->LocalScale())](float t) {
    const float amount = GetSinWaveValueAt(t, 1 / (2 * wobblePerSecond));
    rt->SetLocalScale(Vec3(rest + scaleChange * amount, 0));
  };
  return Tweens::Value(rt, 0, duration, duration, swing).SetEase(Ease::linear);
}

float GetSinWaveValueAt(float pos, float scale) {
  return (std::sin((pos / scale - 0.5f) * pi) + 1) * 0.5f;
}

}  // namespace TweenUtils
