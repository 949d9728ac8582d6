#pragma once

#include "platform/core/math.h"

/// For a component whose object moves in steps but should be drawn between them. No transform is
/// touched, so drawing cannot disturb the simulation.
class Interpolated {
 public:
  /// Maps the world as it is to the world as it is drawn, for this object and everything under it
  /// down to the next such component: the drawn pose times the inverse of the present one.
  virtual Affine DrawnShift() const = 0;

 protected:
  ~Interpolated() = default;
};
