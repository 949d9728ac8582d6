/*
 * Writes two colours into a sprite renderer's material properties, looking for the renderer on its
 * own object when none is set.
 */
#include "gameplay/render_helpers/sprite_renderer_gradient.h"

void SpriteRendererGradient::Describe(Fields& fields) {
  fields("colorLeft", colorLeft)("colorRight", colorRight)("spriteRenderer", spriteRenderer);
}

void SpriteRendererGradient::SetGradient() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (!spriteRenderer) return;
  MaterialProperties block;
  // Read first, so that the other properties in the block survive the write back.
  spriteRenderer->GetPropertyBlock(block);
  block.SetColor("_LeftColor", colorLeft);
  block.SetColor("_RightColor", colorRight);
  spriteRenderer->SetPropertyBlock(block);
}
