#pragma once

#include "platform/scene/transform.h"

/// The transform of a piece of interface: a rectangle that hangs on anchors in its parent's.
/// Anchors and the pivot are fractions, from the bottom left (0, 0) to the top right (1, 1).
class RectElement final : public Transform {
 public:
  Vec2 AnchorMin() const { return layout.anchorMin; }
  Vec2 AnchorMax() const { return layout.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return layout.pivot; }
  void SetPivot(Vec2 value);

  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return layout.anchoredPosition; }
  void SetAnchoredPosition(Vec2 value);

  /// How much larger it is than the space between its anchors: its size, where they coincide.
  Vec2 SizeDelta() const { return layout.sizeDelta; }
  void SetSizeDelta(Vec2 value);

  /// The offsets of the lower-left and upper-right corners from their anchors. Setting one leaves
  /// the other corner in place.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
  void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }

  Vec2 Size() const;
  /// The rectangle in its own space, where the pivot is the origin.
  Rect LocalRect() const;
  Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

  Vec3 LocalPosition() const override;
  using Transform::SetLocalPosition;
  void SetLocalPosition(Vec3 value) override;
  void CopyFrom(const Transform& source) override;

 private:
  struct Layout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
  };

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  void SetOffsets(Vec2 min, Vec2 max);
  void Change(Vec2& field, Vec2 value);

  Layout layout;
};
