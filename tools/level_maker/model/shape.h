#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/core/math.h"

namespace LevelMaker {

inline constexpr Rect field{{-6.4f, -7.6f}, {6.4f, 6.2f}};
inline constexpr float ballRadius = 0.4f;
inline constexpr float barRadius = 0.225f;

inline Vec2 Heading(float degrees) {
  return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * degreesPerRadian; }
inline Vec2 LeftOf(Vec2 v) { return {-v.y, v.x}; }
inline Vec2 Mirrored(Vec2 v) { return {-v.x, v.y}; }
inline float Snapped(float value, float grid) { return std::round(value / grid) * grid; }
inline Vec2 Snapped(Vec2 v, float grid) { return {Snapped(v.x, grid), Snapped(v.y, grid)}; }

/// Everything within `radius` of the line from `a` to `b`.
struct Capsule {
  Vec2 a, b;
  float radius;

  /// The point of its line that is nearest to `point`.
  Vec2 Nearest(Vec2 point) const {
    const Vec2 line = b - a;
    const float span = glm::dot(line, line);
    return span > 0 ? a + line * std::clamp(glm::dot(point - a, line) / span, 0.f, 1.f) : a;
  }
};

/// A few capsules, which is all that any piece needs.
class Shape {
 public:
  Shape() = default;
  Shape(const Capsule& capsule) { Add(capsule); }

  void Add(const Capsule& capsule);
  /// Joins each point to the next.
  void AddLine(std::initializer_list<Vec2> points, float radius);

  std::span<const Capsule> Capsules() const { return {capsules.data(), count}; }
  const Rect& Bounds() const { return bounds; }

  /// Whether the two come nearer to each other than `gap`.
  bool IsNear(const Shape& other, float gap) const;
  bool IsInField() const;

 private:
  std::array<Capsule, 12> capsules;
  std::size_t count = 0;
  Rect bounds{Vec2(100), Vec2(-100)};
};

}  // namespace LevelMaker
