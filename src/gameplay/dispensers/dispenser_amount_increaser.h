#pragma once

#include "platform/scene/template.h"

class FloatingNumber;

/// Shows a rising "+N" beside a dispenser's count.
class DispenserAmountIncreaser final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Shows nothing for 0 or less.
  void IncreaseBallAmount(int increaseAmount);

 private:
  Vec2 offset{0};
  Ref<Transform> amountPanel;
  Template<FloatingNumber> floatingNumberTemplate;
};
