#pragma once

#include <vector>

#include "platform/scene/component.h"

class DispenserColorsSO;
class DispenserDouble;
class SplinePath;
class SpriteRenderer;

/// Places one half of a double dispenser, and tints its white sprites with that half's colour.
class DispenserDouble_DispenserSkin final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;

  bool isLeft = true;
  std::vector<Ref<SpriteRenderer>> colorSpriteRenderers;
  Ref<DispenserDouble> dispenserDouble;
  Ref<DispenserColorsSO> dispenserColorsSO;
};

/// A pipe that comes down from the top of the view and runs across to a dispenser.
class DispenserDoublePipe final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void WhileEditing() override;
  void OnCreate() override;

  bool mirrorX = false;
  float bodyXOffset = 0;
  float positionYOffset = 0;
  float knot4XOffset = 0;
  float knot3XOffset = 0;
  Ref<Transform> dispenser;
  Ref<SpriteRenderer> top, body;
  Ref<SplinePath> spline;
};
