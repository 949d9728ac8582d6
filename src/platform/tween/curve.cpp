/*
 * Evaluates key-frame curves and reads them from content. The search in Evaluate needs keys sorted
 * by time, which Read checks.
 */
#include "platform/tween/curve.h"

#include <algorithm>

#include "platform/scene/fields.h"

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`, so `span` below is above 0 even where keys share a
  // time.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;

  // A cubic Hermite piece.
  const Key& a = after[-1];
  const Key& b = *after;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float slopes = a.outTangent * (1 - t) - b.inTangent * t;
  // With level tangents, values 0 and 1 give 0.15625 at t = 0.25.
  return glm::mix(a.value, b.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * slopes;
}

void AnimationCurve::Read(const FieldValue& value) {
  std::vector<std::vector<float>> rows;
  ReadField(value, rows);
  keys.clear();
  for (std::vector<float>& row : rows) {
    if (row.size() != 2 && row.size() != 4) value.Reject("keys of two or four numbers");
    // Missing tangents become 0, which is level.
    row.resize(4);
    keys.push_back({row[0], row[1], row[2], row[3]});
  }
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) value.Reject("keys in order of time");
}
