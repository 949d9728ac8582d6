/*
 * Derives a rectangle's size and position from its anchors, pivot and offsets, and from the
 * parent's rectangle where needed. Only the layout is stored, so reads may climb the chain of
 * parents, while the setters pass through Change, which invalidates the transform only on a real
 * difference.
 */
#include "platform/scene/rect_element.h"

void RectElement::Change(Vec2& field, Vec2 value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

void RectElement::SetAnchors(Vec2 min, Vec2 max) {
  Change(layout.anchorMin, min);
  Change(layout.anchorMax, max);
}

void RectElement::SetPivot(Vec2 value) { Change(layout.pivot, value); }
void RectElement::SetAnchoredPosition(Vec2 value) { Change(layout.anchoredPosition, value); }
void RectElement::SetSizeDelta(Vec2 value) { Change(layout.sizeDelta, value); }

Vec2 RectElement::OffsetMin() const {
  return layout.anchoredPosition - layout.sizeDelta * layout.pivot;
}

Vec2 RectElement::OffsetMax() const { return OffsetMin() + layout.sizeDelta; }

void RectElement::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, since the next line reads it. With pivot 0.5, corners (10, 10) and (30,
  // 50) give size (20, 40) and position (20, 30).
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + layout.sizeDelta * layout.pivot);
}

Rect RectElement::ParentRect() const {
  const auto* parent = dynamic_cast<const RectElement*>(Parent());
  // Without a rectangle as parent, a default Rect stands in.
  return parent ? parent->LocalRect() : Rect();
}

// Between anchors 0.25 and 0.75 in a parent 200 wide, a delta of 10 gives 100 + 10 = 110.
// Coinciding anchors need no look at the parent.
Vec2 RectElement::Size() const {
  if (layout.anchorMin == layout.anchorMax) return layout.sizeDelta;
  return ParentRect().Size() * (layout.anchorMax - layout.anchorMin) + layout.sizeDelta;
}

Rect RectElement::LocalRect() const {
  const Vec2 size = Size();
  return {-size * layout.pivot, size * (1.f - layout.pivot)};
}

Vec2 RectElement::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the point between the anchors: pivot 0 takes the minimum, 1 the maximum.
  return parent.min + parent.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
}

Vec3 RectElement::LocalPosition() const {
  return {AnchorPoint() + layout.anchoredPosition, Transform::LocalPosition().z};
}

// The base keeps only z; x and y become an offset from the anchor point, which LocalPosition adds
// back.
void RectElement::SetLocalPosition(Vec3 value) {
  Transform::SetLocalPosition(Vec3(0, 0, value.z));
  SetAnchoredPosition(Vec2(value) - AnchorPoint());
}

void RectElement::CopyFrom(const Transform& source) {
  // `source` must be a RectElement too, as the cast is unchecked.
  layout = static_cast<const RectElement&>(source).layout;
  Transform::CopyFrom(source);
}
