#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

class BoxCollider;
class Dispenser;
class DispenserColorsSO;
class DispenserDouble;
class SpriteRenderer;

/// Dresses a single dispenser in the sprites of its colour.
class DispenserSkin final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  std::vector<Ref<SpriteRenderer>> colorGraphics;
  Ref<Dispenser> dispenser;
  Ref<SpriteRenderer> front, back, pipe, amountPanel, pipeFrontDarkness;
  Ref<DispenserColorsSO> dispenserColorsSO;
};

/// Sets a double dispenser's halves its width apart, and dresses each in its colour.
class DispenserDoubleSkin final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void DressHalf(int half, float x, int colorIndex);

  std::vector<Ref<SpriteRenderer>> colorGraphics;
  Ref<DispenserDouble> dispenserDouble;
  std::array<Ref<SpriteRenderer>, 2> fronts, backs, pipes;  // Left, then right.
  std::array<Ref<Transform>, 2> dispensers;
  Ref<DispenserColorsSO> dispenserColorsSO;
};

/// Stretches the collider that keeps dragged pieces out of a double dispenser.
class DispenserDouble_ObstacleBlocker final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  float widthOffset = 0;
  Ref<BoxCollider> collider;
  Ref<DispenserDouble> dispenser;
};
