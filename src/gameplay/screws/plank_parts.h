#pragma once

#include "platform/scene/component.h"

class BoxCollider;
class ScrewedObstacle;
class SpriteRenderer;

/// Lays the plank on its object over its holes, from the first to the last, when the level is
/// loaded. A plank on a single hole keeps the direction that it was given.
class PlankFitter final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void WhileEditing() override;
  void SetLength(float length);

  Ref<ScrewedObstacle> plank;
  Ref<BoxCollider> box;
  Ref<SpriteRenderer> sr, shadowSR;
  float before = 0.5f;  // How far it reaches beyond the first hole,
  float after = 0.5f;   // and beyond the last.
};

/// Lets a plank that has lost its last screw fall clear of the level, where it could otherwise
/// come to lie across a tube for good.
class PlankDropper final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  Ref<ScrewedObstacle> plank;
  Ref<BoxCollider> box;
};
