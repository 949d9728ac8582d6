#pragma once

#include "platform/core/math.h"

inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

/// The smallest rectangle that holds both.
inline Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// What the two have in common; inside out where that is nothing.
inline Rect Intersection(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}
