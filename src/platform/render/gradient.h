#pragma once

#include <vector>

#include "platform/core/math.h"

class FieldValue;

/// A colour that changes from time 0 to time 1; white where it has no keys.
/// In content: a list of colours, evenly spaced.
struct Gradient {
  struct ColorKey {
    Color color;  // Its opacity does not count.
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  Color Evaluate(float time) const;
  void Read(const FieldValue& value);

  // Each in order of time.
  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
};
