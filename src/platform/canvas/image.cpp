/*
 * Turns a sprite and its fill settings into one draw call. `Paint` takes its area from
 * `DrawnRect`, which starts with `LocalBounds`, fits the sprite's proportions if asked, and cuts
 * the result down by `FilledPart`. `OnValidate` clamps the fill and supplies a missing size.
 */
#include "platform/canvas/image.h"

#include "platform/scene/rect_element.h"

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite)("sliced", sliced)("borderScale", borderScale)("keepAspect", keepAspect);
  fields("fillAmount", fillAmount)("fillRange", fillRange)("fillDirection", fillDirection);
}

Rect Image::LocalBounds() const {
  if (dynamic_cast<const RectElement*>(&GetTransform())) return Graphic::LocalBounds();
  return {-sprite.Pivot() * sprite.Size(), (1.f - sprite.Pivot()) * sprite.Size()};
}

void Image::SetNativeSize() {
  const Ref<RectElement> rect = GetComponent<RectElement>();
  if (!rect || !sprite) return;
  rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
  rect->SetSizeDelta(sprite.Size());
}

Rect Image::DrawnRect() const {
  Rect rect = LocalBounds();
  if (keepAspect && sprite) {
    const Vec2 scales = rect.Size() / sprite.Size();
    // The smaller scale fits both ways: a 50 by 50 sprite in 200 by 100 has scales 4 and 2, and is
    // drawn 100 by 100.
    const Vec2 half = sprite.Size() * std::min(scales.x, scales.y) / 2.f;
    rect = {rect.Center() - half, rect.Center() + half};
  }
  const Rect part = FilledPart();
  return {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
}

void Image::OnValidate() {
  SetFillAmount(fillAmount);
  const Ref<RectElement> rect = GetComponent<RectElement>();
  // Spread anchors give a size even with a zero delta, so they are left alone.
  if (rect && rect->SizeDelta() == Vec2(0) && rect->AnchorMin() == rect->AnchorMax()) {
    SetNativeSize();
  }
}

void Image::Paint(DrawList& list) {
  const Rect rect = DrawnRect();
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (sliced && !keepAspect && sprite.GetBorder() != Border{}) {
    // A part-filled bar is a shorter bar, so it keeps both of its caps.
    list.AddSliced(sprite, rect, GetColor(), {.unit = borderScale});
  } else {
    // `rect` is already cut, so the sprite is cut by the same fractions; otherwise it would be
    // squeezed.
    list.AddSprite(sprite, rect, GetColor(), FilledPart());
  }
}

Rect Image::FilledPart() const {
  // With a range of 0.2 to 1, an amount of 0.5 gives 0.6; filling left then covers x from 0.4 to
  // 1.
  const float length = glm::mix(fillRange.x, fillRange.y, fillAmount);
  if (fillDirection == FillDirection::right) return {{0, 0}, {length, 1}};
  if (fillDirection == FillDirection::left) return {{1 - length, 0}, {1, 1}};
  if (fillDirection == FillDirection::up) return {{0, 0}, {1, length}};
  return {{0, 1 - length}, {1, 1}};
}
