#pragma once

#include <span>

#include "platform/core/math.h"

/// Lines for a designer's eyes, which components draw in `OnDrawGizmos`. World coordinates.
namespace Gizmos {

struct Line {
  Vec2 from, to;
  Color color;
};

/// The colour of what follows.
void SetColor(Color color);
void DrawLine(Vec2 from, Vec2 to);
void DrawWireCircle(Vec2 center, float radius);

/// What has been drawn since the last `Clear`. It is shown over everything else.
std::span<const Line> Lines();
void Clear();

}  // namespace Gizmos
