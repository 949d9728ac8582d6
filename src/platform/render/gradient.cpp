/*
 * Blends the two keys around a time, colour and opacity each from its own list. Reading a list of
 * colours gives both lists a key for each colour, at the same times.
 */
#include "platform/render/gradient.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace {

template <class Key, class ColorOf>
Color Between(const std::vector<Key>& keys, float time, ColorOf colorOf) {
  if (keys.empty()) return {};
  // Keys that share a time are passed together, so the division below is never by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return colorOf(*next);
  const Key& last = next[-1];
  if (next == keys.end()) return colorOf(last);
  return Mix(colorOf(last), colorOf(*next), (time - last.time) / (next->time - last.time));
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  Color color = Between(colorKeys, time, [](const ColorKey& key) { return key.color; });
  color.a = Between(alphaKeys, time, [](const AlphaKey& key) { return Color{.a = key.alpha}; }).a;
  return color;
}

void Gradient::Read(const FieldValue& value) {
  std::vector<Color> colors;
  ReadField(value, colors);
  *this = {};
  // Three colours fall at 0, 0.5 and 1; a lone one at 0 / 1 = 0.
  const float steps = std::max(static_cast<float>(colors.size()) - 1, 1.f);
  for (const Color color : colors) {
    const float time = static_cast<float>(colorKeys.size()) / steps;
    colorKeys.push_back({color, time});
    alphaKeys.push_back({color.a, time});
  }
}
