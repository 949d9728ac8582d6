/*
 * Builds, bounds and inverts affine maps, held as two axis vectors and an origin.
 */
#include "platform/core/math.h"

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * radiansPerDegree);
  const float sin = std::sin(degrees * radiansPerDegree);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Point(rect.Center());
  const Vec2 half = rect.Size() / 2.f;
  // A 2 by 2 square turned by 45 degrees has half axes (0.71, 0.71) and (-0.71, 0.71), so it
  // reaches 1.41 each way.
  const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = Cross(x, y);
  if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Needs the inverted axes from above: the old origin must map back to zero.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}
