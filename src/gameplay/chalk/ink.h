#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

/// Where a stroke grows to.
struct InkStep {
  Vec2 point;
  bool usesUpInk;
};

/// The step from `last` towards `wanted`, cut short at `room`; none within `minDistance`.
inline std::optional<InkStep> StepTowards(Vec2 last, Vec2 wanted, float minDistance, float room) {
  const float distance = glm::distance(last, wanted);
  if (distance <= minDistance) return {};
  if (distance <= room) return InkStep{wanted, false};
  return InkStep{last + DirectionOf(wanted - last) * room, true};
}

/// The length of the straight lines through the places of `points`.
template <class Point, class Place>
float LengthThrough(const std::vector<Point>& points, Place placeOf) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    length += glm::distance(Vec2(placeOf(points[i - 1])), Vec2(placeOf(points[i])));
  }
  return length;
}
