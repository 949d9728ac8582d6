#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/rect_element.h"

/// Slides its child `content` up and down behind its own rectangle, by drag and by wheel. A fling
/// coasts on, and a pull beyond either end springs back. Give its object a `RectClip`, and a clear
/// `Image` so that the gaps between rows can be dragged too.
class ScrollList final : public Component, public UiDragHandler {
 public:
  void Describe(Fields& fields) override;

  /// How far the content's top edge lies above the list's.
  float Offset() const;
  /// The offset at which the content's end is in view.
  float MaxOffset() const;

 private:
  bool IsCoasting() const override;
  void OnDragBegin(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnDragEnd(const PointerData&) override { dragging = false; }
  void OnWheel(float notches) override;
  void OnDisable() override;
  void OnLateFrame() override;
  void MoveTo(float offset);
  float Overshoot(float offset) const;
  float LocalY(const PointerData& pointer) const;

  Ref<RectElement> content;
  bool dragging = false;
  float grip = 0;         // The offset less the pointer's height, as the drag began.
  float velocity = 0;     // Local units a second.
  float wheelTravel = 0;  // What is left of the way that the wheel asked for.
};
