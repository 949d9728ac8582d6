/*
 * Cuts a closed path, which may cross itself, into parts small and convex enough for a
 * `ConvexPiece`. `Welded` drops useless points, `SimpleLoops` parts the path at its crossings, and
 * `SplitLoop` turns each loop counter-clockwise and cuts triangles off it until `IsOnePart`
 * accepts the rest. The parts are appended to the caller's list.
 */
#include "platform/physics/internal/polygon_split.h"

#include <algorithm>
#include <optional>

#include "platform/physics/internal/convex_piece.h"

namespace {

using Outline = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

Outline Welded(const Outline& path) {
  Outline kept;
  for (const Vec2 point : path) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
    // Measured from the last point kept, so that many tiny steps still add up to a new corner.
    if (kept.empty() || glm::distance(point, kept.back()) >= weldDistance) kept.push_back(point);
  }
  // The path is closed, which makes the last point a neighbour of the first.
  while (kept.size() > 1 && glm::distance(kept.front(), kept.back()) < weldDistance) {
    kept.pop_back();
  }
  return kept;
}

/// Positive where the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

std::optional<Vec2> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float sideOfA = Turn(c, d, a);
  const float sideOfB = Turn(c, d, b);
  // A product of zero means that an end only touches the other line, which does not count as a
  // crossing.
  if (sideOfA * sideOfB >= 0 || Turn(a, b, c) * Turn(a, b, d) >= 0) return std::nullopt;
  // The distances from the line set the share of the way: 1 on one side and -3 on the other put
  // the crossing a quarter of the way from `a` to `b`.
  return glm::mix(a, b, sideOfA / (sideOfA - sideOfB));
}

/// Walks the path, and cuts a loop off wherever it meets its own trail.
std::vector<Outline> SimpleLoops(const Outline& path) {
  std::vector<Outline> loops;
  Outline trail{path.front()};
  // Runs one past the end, to test the side that closes the path.
  for (std::size_t next = 1; next <= path.size(); ++next) {
    const Vec2 to = path[next % path.size()];
    // The trail's last side shares a corner with the new one, so the search starts at the side
    // before it. The index is signed because a short trail makes it negative.
    for (auto edge = std::ssize(trail) - 3; edge >= 0; --edge) {
      if (const auto crossing = Crossing(trail[edge], trail[edge + 1], trail.back(), to)) {
        // For the path (0, 0), (1, 1), (1, 0), (0, 1), the third side crosses the first at (0.5,
        // 0.5). The loop (1, 1), (1, 0), (0.5, 0.5) is cut off, and the trail goes on from the
        // crossing.
        loops.emplace_back(trail.begin() + edge + 1, trail.end()).push_back(*crossing);
        trail.resize(edge + 1);
        trail.push_back(*crossing);
      }
    }
    if (next < path.size()) trail.push_back(to);
  }
  loops.push_back(std::move(trail));
  return loops;
}

Triangle CornerAt(const Outline& loop, std::size_t i) {
  return {loop[(i + loop.size() - 1) % loop.size()], loop[i], loop[(i + 1) % loop.size()]};
}

float TurnAt(const Outline& loop, std::size_t i) {
  const auto [a, b, c] = CornerAt(loop, i);
  return Turn(a, b, c);
}

/// Whether each side has all the other corners on its left.
bool IsOnePart(const Outline& loop) {
  const std::size_t size = loop.size();
  if (size > ConvexPiece::maxCorners) return false;
  // Three corners or fewer pass untested, which is what brings `SplitLoop` to an end.
  for (std::size_t side = 0; size > 3 && side < size; ++side) {
    for (std::size_t other = side + 2; other < side + size; ++other) {
      // A corner in line with a side fails as well, and so gets cut.
      if (Turn(loop[side], loop[(side + 1) % size], loop[other % size]) <= 0) return false;
    }
  }
  return true;
}

bool IsEar(const Outline& loop, std::size_t i) {
  const Triangle ear = CornerAt(loop, i);
  return TurnAt(loop, i) > 0 && std::ranges::none_of(loop, [&](Vec2 p) {
           // Corners are compared by value, since a loop may pass the same point twice. Any other
           // point inside the triangle or on its border spoils the ear.
           return std::ranges::find(ear, p) == ear.end() && Turn(ear[0], ear[1], p) >= 0 &&
                  Turn(ear[1], ear[2], p) >= 0 && Turn(ear[2], ear[0], p) >= 0;
         });
}

/// The ear with the shortest cut, which keeps the parts plump. A loop that only retraces itself has
/// no ear, and gives up its flattest corner.
std::size_t CornerToCut(const Outline& loop) {
  std::optional<std::size_t> ear;
  float shortestCut = 0;
  std::size_t flattest = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const Triangle corner = CornerAt(loop, i);
    const float cut = glm::distance(corner[0], corner[2]);
    // The length is compared first, because `IsEar` walks the whole loop.
    if ((!ear || cut < shortestCut) && IsEar(loop, i)) {
      ear = i;
      shortestCut = cut;
    }
    if (std::abs(TurnAt(loop, i)) < std::abs(TurnAt(loop, flattest))) flattest = i;
  }
  return ear.value_or(flattest);
}

void SplitLoop(Outline loop, std::vector<Outline>& parts) {
  // `IsOnePart` and `IsEar` both take a left turn for a convex corner.
  if (DoubleArea(loop) < 0) std::ranges::reverse(loop);
  while (!IsOnePart(loop)) {
    const std::size_t cut = CornerToCut(loop);
    const Triangle corner = CornerAt(loop, cut);
    parts.emplace_back(corner.begin(), corner.end());
    // Each cut takes one corner away, and the cut becomes a side of the rest. A convex loop of ten
    // corners gives two triangles and a part of eight.
    loop.erase(loop.begin() + cut);
  }
  parts.push_back(std::move(loop));
}

}  // namespace

void SplitIntoConvexParts(const Outline& path, std::vector<Outline>& parts) {
  const Outline welded = Welded(path);
  if (welded.empty()) return;
  // Welded once more, because a crossing may lie very close to a corner.
  for (const Outline& loop : SimpleLoops(welded)) SplitLoop(Welded(loop), parts);
}
