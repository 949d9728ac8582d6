/*
 * Draws a sprite as a pie, a stretched patch or a sliced one, in that order of precedence. Bounds
 * and drawing share the same unflipped rectangle and flip, so they agree.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite)("color", color)("drawMode", drawMode)("size", size);
  fields("flipX", flipX)("flipY", flipY);
}

Rect SpriteRenderer::LocalBounds() const { return Flip().Bounds(UnflippedRect()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  if (flipX || flipY) list.SetTransform(list.GetTransform() * Flip());
  const Rect rect = UnflippedRect();
  const Color left = Multiply(color, Properties().GetColor("_LeftColor"));
  const Color right = Multiply(color, Properties().GetColor("_RightColor"));

  if (const float hidden = Properties().GetFloat("_Arc1"); hidden > 0) {
    // Hiding 90 degrees passes 90 and 270. The pie takes the plain colour, without the gradient or
    // the draw mode.
    list.AddPie(sprite, rect, color, hidden, 360 - hidden);
  } else if (drawMode == DrawMode::simple) {
    list.AddPatch(sprite, rect, DrawList::whole, left, right);
  } else {
    list.AddSliced(sprite, rect, left,
                   {.unit = 1 / spriteUnitsPerWorldUnit,
                    .tiled = drawMode == DrawMode::tiled,
                    .rightColor = right});
  }
}

Rect SpriteRenderer::UnflippedRect() const {
  // The pivot lands on the origin: size (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1, 4).
  return {-sprite.Pivot() * Size(), (1.f - sprite.Pivot()) * Size()};
}

Affine SpriteRenderer::Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
