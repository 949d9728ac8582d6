#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/bounds.h"

/// What every collider is made of: all that lies within `radius` of a point, of a segment or of a
/// convex polygon whose corners run counter-clockwise.
struct ConvexPiece {
  static constexpr int maxCorners = 8;

  std::array<Vec2, maxCorners> corners{};
  int count = 0;
  float radius = 0;

  static ConvexPiece Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
  std::span<const Vec2> Corners() const { return {corners.data(), std::size_t(count)}; }
  Rect Bounds() const;
};

/// Corners nearer to each other than this are one.
inline constexpr float weldDistance = 0.002f;

/// Twice the area of an outline; negative where it runs clockwise.
float DoubleArea(std::span<const Vec2> corners);

/// Adds the piece that `map` makes of a convex outline, in a form that is safe to simulate: a
/// sliver becomes a segment, and what has no extent or no finite place is left out.
void AddPiece(std::vector<ConvexPiece>& pieces, std::span<const Vec2> outline, const Affine& map,
              float radius = 0);

struct Gap {
  /// Negative where the pieces overlap.
  float distance;
  /// The way from the first piece to the second.
  Vec2 direction;
};

/// The gap between `a`, moved by `shift`, and `b`.
Gap GapBetween(const ConvexPiece& a, const ConvexPiece& b, Vec2 shift = Vec2(0));

/// Whether any piece of `a` comes within `margin` of any of `b`.
bool PiecesTouch(std::span<const ConvexPiece> a, std::span<const ConvexPiece> b, float margin = 0);
