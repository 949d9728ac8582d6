#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/tween/transform_tweens.h"

/// The stretch of one world axis that a frame leaves to the body which travels in it.
struct Slot {
  void Describe(Fields& fields) { fields("constrainer", constrainer)("posOffset", posOffset); }

  /// The index of the axis in a vector.
  int Index() const { return static_cast<int>(axis); }
  float Min() const { return constrainer->WorldBounds().min[Index()] + posOffset; }
  float Max() const { return constrainer->WorldBounds().max[Index()] - posOffset; }

  Axis axis;
  Ref<SpriteRenderer> constrainer;
  float posOffset = 0;  // From the frame's edges inward, in world units.
};
