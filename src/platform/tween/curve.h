#pragma once

#include <vector>

class FieldValue;

/// A smooth function through key frames, level before the first and after the last.
/// In content: a list of keys, each [time, value] or [time, value, inTangent, outTangent].
struct AnimationCurve {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // The slopes on either side.
    float outTangent = 0;
  };

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  void Read(const FieldValue& value);

  std::vector<Key> keys;  // In order of time.
};
