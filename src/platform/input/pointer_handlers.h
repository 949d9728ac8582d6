#pragma once

#include "platform/core/math.h"

/// Makes a component hear of the pointer on the colliders of its object, enabled or not. A collider
/// whose own object has no handler speaks to those beside its body.
class ColliderPointerHandler {
 public:
  virtual void OnColliderDown() {}
  /// The release of a press that began here, wherever it happens, or its cancel.
  virtual void OnColliderUp() {}
  /// Every frame between those of the press and of the release.
  virtual void OnColliderDrag() {}
  virtual void OnColliderEnter() {}
  virtual void OnColliderExit() {}
  /// Every frame while the pointer is over it.
  virtual void OnColliderOver() {}
  /// After `OnColliderUp`, when the release is over the collider of the press; never on a cancel.
  virtual void OnColliderTap() {}

 protected:
  ~ColliderPointerHandler() = default;
};

/// What an interface handler is told of the pointer.
struct PointerData {
  Vec2 position{0};  // on the screen
  Vec2 worldPosition{0};
  /// Whether something, such as a scrolling list, has taken the press as a drag.
  bool dragging = false;
};

/// Makes a component hear of the pointer on the graphics of its object and of those under it,
/// enabled or not. Only the nearest object with a handler hears.
class UiPointerHandler {
 public:
  virtual void OnPointerPress(const PointerData&) {}
  /// The end of a press that began here: its release or cancel, or the moment when it becomes a
  /// drag.
  virtual void OnPointerRelease(const PointerData&) {}
  /// After the release, when that is over the object of the press and nothing was dragged.
  virtual void OnPointerTap(const PointerData&) {}
  virtual void OnPointerEnter(const PointerData&) {}
  virtual void OnPointerExit(const PointerData&) {}

 protected:
  ~UiPointerHandler() = default;
};

/// Makes a component take over a press on or under its object once the pointer has moved a little.
class UiDragHandler {
 public:
  /// Whether it is still moving, so that a press catches it at once and taps nothing.
  virtual bool IsCoasting() const = 0;
  virtual void OnDragBegin(const PointerData&) = 0;
  /// Every frame of the drag.
  virtual void OnDrag(const PointerData&) = 0;
  virtual void OnDragEnd(const PointerData&) = 0;
  virtual void OnWheel(float notches) = 0;

 protected:
  ~UiDragHandler() = default;
};
