/*
 * Edits and measures interface rectangles. Each side setter replaces one component of an offset
 * pair through Set and keeps the other, and the chaining forms delegate to those setters.
 */
#include "foundation/utils/layout.h"

#include "foundation/utils/values.h"
#include "platform/canvas/image.h"
#include "platform/input/hit_test.h"

namespace Utils {

void SetLeft(RectElement& rt, float value) { rt.SetOffsetMin(Set(rt.OffsetMin(), {.x = value})); }

void SetBottom(RectElement& rt, float value) { rt.SetOffsetMin(Set(rt.OffsetMin(), {.y = value})); }

// The upper offset grows outward, so an inset of 10 is stored as -10, matching GetRight.
void SetRight(RectElement& rt, float value) { rt.SetOffsetMax(Set(rt.OffsetMax(), {.x = -value})); }

void SetTop(RectElement& rt, float value) { rt.SetOffsetMax(Set(rt.OffsetMax(), {.y = -value})); }

RectElement& Bottom(RectElement& rt, float y) {
  SetBottom(rt, y);
  return rt;
}

RectElement& Right(RectElement& rt, float x) {
  SetRight(rt, x);
  return rt;
}

RectElement& Top(RectElement& rt, float y) {
  SetTop(rt, y);
  return rt;
}

// The origin is removed before scaling: (300, 200) with position (100, 100) and scale 2 gives
// (100, 50).
Vec2 ScreenToCanvasPoint(const RectElement& canvas, Vec2 screenPoint) {
  return (screenPoint - canvas.AnchoredPosition()) / canvas.LocalScale().x;
}

Rect GetWorldRect(const RectElement& rt) {
  const Vec2 size = rt.Size() * rt.WorldScale();
  const Vec2 min = Vec2(rt.Position()) - rt.Pivot() * size;
  return {min, min + size};
}

// A positive result moves right. When both sides stick out, the left edge wins. A span of 8 to 12
// in a frame of 0 to 10 gives -2.
float FitIntoFrame(const RectElement& rt, const RectElement& frame) {
  const Rect inner = rt.WorldBounds();
  const Rect outer = frame.WorldBounds();
  if (inner.min.x < outer.min.x) return outer.min.x - inner.min.x;
  return std::min(0.f, outer.max.x - inner.max.x);
}

void SetSpriteNativeSize(Image& image, Sprite sprite) {
  image.SetSprite(sprite);
  image.SetNativeSize();
}

bool IsPointerOverUIObject() { return IsPointerOverInterface(); }

}  // namespace Utils
