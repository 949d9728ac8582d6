#pragma once

#include "platform/render/sprite_renderer.h"

/// Shades a sprite from one colour on its left to another on its right.
class SpriteRendererGradient final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Hands the colours to the renderer, if there is one.
  void SetGradient();

  Color colorLeft{1, 0, 0, 1};
  Color colorRight{0, 1, 0, 1};

 private:
  void OnValidate() override { SetGradient(); }

  Ref<SpriteRenderer> spriteRenderer;  // Its own object's, when unset.
};
