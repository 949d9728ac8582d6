/*
 * Tints and fades graphics and sprites. Each overload that takes a record hands over to a
 * template, which writes the start color if there is one, builds a tint tween and lets DOData add
 * the record's settings. The overload without a record returns its bare tint.
 */
#include "foundation/tween/tween_utils.h"
#include "foundation/utils/values.h"
#include "platform/canvas/graphic.h"
#include "platform/render/sprite_tweens.h"

namespace TweenUtils {
namespace {

template <class Target>
Color WithAlpha(Ref<Target> target, float alpha) {
  return Utils::Set(target->GetColor(), {.a = alpha});
}

template <class Target>
Tween Recolor(Ref<Target> target, const TweenDataColor& data) {
  if (data.hasStartValue) target->SetColor(data.colorStart);
  return DOData(Tweens::Tint(target, data.color, data.dur), data);
}

template <class Target>
Tween Fade(Ref<Target> target, const TweenDataFloat& data) {
  if (data.hasStartValue) target->SetColor(WithAlpha(target, data.valueStart));
  // A tint moves the whole color, so the end color borrows red, green and blue from the target as
  // they are at this call.
  return DOData(Tweens::Tint(target, WithAlpha(target, data.value), data.dur), data);
}

}  // namespace

Tween DOColor(Ref<Graphic> target, const TweenDataColor& data) { return Recolor(target, data); }

Tween DOColor(Ref<SpriteRenderer> target, const TweenDataColor& data) {
  return Recolor(target, data);
}

Tween DOColorAlpha(Ref<Graphic> target, const TweenDataFloat& data) { return Fade(target, data); }

Tween DOColorAlpha(Ref<SpriteRenderer> target, const TweenDataFloat& data) {
  return Fade(target, data);
}

Tween DOColorAlpha(Ref<Graphic> target, float alpha, float duration) {
  return Tweens::Tint(target, WithAlpha(target, alpha), duration);
}

}  // namespace TweenUtils
