#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// A path of cubic Bezier curves through knots, in its object's space.
class SplinePath final : public Component {
 public:
  struct Knot {
    void Describe(Fields& fields);

    Vec3 position{0};
    Vec3 tangentIn{0};  // Both from the position, and turned by the rotation.
    Vec3 tangentOut{0};
    float rotation = 0;  // Degrees.
  };

  void Describe(Fields& fields) override;

  const std::vector<Knot>& Knots() const { return knots; }
  /// Throws `std::out_of_range` when there is no such knot.
  void SetKnot(int index, const Knot& knot);

  /// In world units.
  float Length() const;
  /// The world position at that fraction of the length. Beyond its ends the path runs straight on.
  Vec3 EvaluatePosition(float t) const;

 private:
  struct Sample {
    Vec2 position;
    float distance;
  };

  const std::vector<Sample>& WorldSamples() const;

  std::vector<Knot> knots;
  mutable std::vector<Sample> samples;
  mutable std::uint32_t sampledVersion = 0;
};
