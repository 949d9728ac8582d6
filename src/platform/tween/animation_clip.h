#pragma once

#include <map>
#include <string>

#include "platform/tween/curve.h"

/// Curves bound to properties of rectangles, each named by its path under the animated object.
class AnimationClip {
 public:
  enum class Property { anchoredX, anchoredY, scaleX, scaleY, scaleZ };

  std::map<std::pair<std::string, Property>, AnimationCurve> curves;
};
