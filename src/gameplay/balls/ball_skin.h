#pragma once

#include "platform/scene/component.h"

class DispenserColorsSO;
class SortingGroup;
class SpriteRenderer;

/// The look of a ball. Alone, it is a ball for show: in a pipe, or flying to a dispenser.
class BallSkin final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(int colorIndex);

  Ref<SortingGroup> sortingGroup;

 private:
  Ref<SpriteRenderer> visual;
  Ref<SpriteRenderer> front;
  Ref<DispenserColorsSO> dispenserColorsSO;
};
