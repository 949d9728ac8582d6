/*
 * Tweens a renderer's colour through a getter and a setter; the target must not be null.
 */
#include "platform/render/sprite_tweens.h"

Tween Tweens::Tint(Ref<SpriteRenderer> target, Color end, float seconds) {
  SpriteRenderer* renderer = &*target;
  return To<Color>(
      target, [renderer] { return renderer->GetColor(); },
      [renderer](Color color) { renderer->SetColor(color); }, end, seconds);
}
