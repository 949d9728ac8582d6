/*
 * Collects line segments in one list shared by all callers until `Clear` empties it. Each line
 * copies the pen's colour when drawn, so `SetColor` affects only later ones.
 */
#include "platform/render/gizmos.h"

#include <vector>

#include "platform/core/immortal.h"
#include "platform/render/stroke.h"

namespace Gizmos {
namespace {

constexpr int circleSides = 32;

Color pen;

}  // namespace

void SetColor(Color color) { pen = color; }

void DrawLine(Vec2 from, Vec2 to) { Immortal<std::vector<Line>>().push_back({from, to, pen}); }

void DrawWireCircle(Vec2 center, float radius) {
  const auto corner = [&](int i) {
    return center + Turned({radius, 0}, 2 * pi * static_cast<float>(i) / circleSides);
  };
  // The last corner is a full turn round and closes the circle.
  for (int i = 0; i < circleSides; ++i) DrawLine(corner(i), corner(i + 1));
}

std::span<const Line> Lines() { return Immortal<std::vector<Line>>(); }

void Clear() {
  Immortal<std::vector<Line>>().clear();
  pen = {};
}

}  // namespace Gizmos
