#pragma once

#include "platform/physics/contact.h"

class DispenserColorsSO;
class SpriteRenderer;

/// A block that breaks together with the first ball of its own colour that hits it.
class BreakableObstacle final : public Component, public ContactHandler {
 public:
  void Describe(Fields& fields) override;
  int ColorIndex() const { return colorIndex; }

 private:
  void OnFirstFrame() override;
  void OnContactEnter(const Contact& contact) override;

  int colorIndex = 0;
  Ref<SpriteRenderer> fill;
  Ref<DispenserColorsSO> dispenserColorsSO;
};
