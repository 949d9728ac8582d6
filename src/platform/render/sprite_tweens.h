#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Tweens {

/// Tweens the colour of a sprite renderer, which is the target.
Tween Tint(Ref<SpriteRenderer> target, Color end, float seconds);

}  // namespace Tweens
