#pragma once

#include <vector>

#include "platform/scene/fields.h"

enum class TangentMode {
  linear,      ///< The tangents do not count.
  continuous,  ///< The two tangents lie on one line.
  broken,
};
constexpr auto EnumNames(TangentMode) { return Names("linear", "continuous", "broken"); }

struct ShapePoint {
  void Describe(Fields& fields);
  bool operator==(const ShapePoint&) const = default;

  Vec3 position{0};
  float height = 1;  // A factor of the band's thickness.
  TangentMode tangentMode = TangentMode::linear;
  Vec3 leftTangent{0};  // Towards the point before, from the position.
  Vec3 rightTangent{0};
};

/// The open spline of a band.
using ShapeSpline = std::vector<ShapePoint>;

struct Tangents {
  Vec3 left, right;
};

/// Tangents of length `scale` that lead smoothly through `point` from one neighbour to the other.
Tangents SmoothTangents(Vec3 point, Vec3 previous, Vec3 next, Vec3 forward, float scale);

/// The point at `t`, from 0 to 1, of the cubic Bezier curve with these control points.
template <class Vector>
Vector BezierPoint(Vector p0, Vector p1, Vector p2, Vector p3, float t) {
  const float s = 1 - t;
  return s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
}
