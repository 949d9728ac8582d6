#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

/// The unit vector along `v`; zero for a vector too short to have a direction.
template <class Vector>
Vector DirectionOf(Vector v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : Vector(0);
}

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The same angle, from 0 up to 360.
inline float WrapDegrees(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

/// Red, green, blue and opacity, each from 0 to 1. Opaque white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline Color Mix(Color from, Color to, float t) {
  return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t),
          glm::mix(from.a, to.a, t)};
}

/// An upright rectangle, edges included.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  /// The smallest upright rectangle that holds the mapped `rect`.
  Rect Bounds(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; everything then goes to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.x), Vector(inner.y), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};
