#pragma once

#include "gameplay/movers/guided_mover.h"
#include "gameplay/movers/slot.h"

/// Slides a body along one axis. It stops at solid things, and at the ends of its frame if it has
/// one.
class Slider : public GuidedMover {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit Slider(Axis axis) : slot{axis} {}

  Slot slot;

 private:
  void Loosen() final;
  Vec2 Guide(Vec2 target) const final;
};

class HorizontalMoveForce final : public Slider {
 public:
  HorizontalMoveForce() : Slider(Axis::x) {}
  void Describe(Fields& fields) override;
  float xMin() const { return slot.Min(); }
  float xMax() const { return slot.Max(); }

 private:
  // Notes for the designer; the frame decides the travel.
  float width = 8;
  float contentYOffset = 0;
};

class VerticalMoveForce final : public Slider {
 public:
  VerticalMoveForce() : Slider(Axis::y) {}
  void Describe(Fields& fields) override;
  float yMin() const { return slot.Min(); }
  float yMax() const { return slot.Max(); }

 private:
  float height = 8;  // A note for the designer; the frame decides the travel.
};
