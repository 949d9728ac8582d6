#pragma once

#include "gameplay/movers/slot.h"
#include "gameplay/obstacles/shuttling.h"

/// Moves a body from end to end of its frame.
class Patrol : public Shuttling {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit Patrol(Axis axis) : slot{axis} {}

  Slot slot;

 private:
  void OnPhysicsStep() final;

  Ref<Transform> circle;
};

class HorizontalMoveAuto final : public Patrol {
 public:
  HorizontalMoveAuto() : Patrol(Axis::x) {}
  void Describe(Fields& fields) override;
  float xMin() const { return slot.Min(); }
  float xMax() const { return slot.Max(); }

 private:
  // Notes for the designer; the frame decides the travel.
  float width = 8;
  float contentYOffset = 0;
};

class VerticalMoveAuto final : public Patrol {
 public:
  VerticalMoveAuto() : Patrol(Axis::y) {}
  void Describe(Fields& fields) override;
  float yMin() const { return slot.Min(); }
  float yMax() const { return slot.Max(); }

 private:
  float height = 8;  // A note for the designer; the frame decides the travel.
};
