#pragma once

#include "gameplay/obstacles/shuttling.h"

class SpriteRenderer;

/// Runs a gear from end to end of a rail, carrying a body if it has one.
class AutoMoveRail final : public Shuttling {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnPhysicsStep() override;

  // Notes for the designer; the rail's sprite decides the travel.
  float startPosition = 0;
  float width = 8;

  float cornerOffset = 0;    // From each end of the rail inward.
  Vec2 contentPosOffset{0};  // From the gear to the body, in the body's axes.
  Ref<SpriteRenderer> rail;
  Ref<Transform> gear;  // Its local x runs along the rail's.
};
