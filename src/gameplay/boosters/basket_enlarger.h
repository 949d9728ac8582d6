#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/callback.h"
#include "platform/scene/component.h"

class Basket;
class ButtonBase;
class SortingGroup;

/// Lets the tube enlarger offer its tube above the dimmed screen, and grow it.
class BasketEnlarger final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool isClosed() const;

  /// Highlights the tube, above the dimmed screen.
  void MoveToFront();
  void MoveToBack();
  void Enlarge();

  /// Set while the tube can be picked.
  Action<Ref<BasketEnlarger>> OnClickAction;
  bool isEnlarged = false;

 private:
  void OnFirstFrame() override;
  void OnClick();

  Ref<Basket> basket;
  TweenDataFloat enlargeTD;
  TweenDataFloat enlargeMoveTD;  // By how much it moves up, not where to.
  Ref<SortingGroup> sortingGroup;
  Ref<ButtonBase> button;
  Ref<SceneObject> outline;
};
