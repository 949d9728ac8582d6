#include "platform/render/shape_baker.h"

#include "platform/render/stroke.h"

// The band is everything within its half-width of the middle line. Each stretch of that line gives
// a rectangle, with the wedge added that opens on the outside of the turn after it. All corners lie
// on the rim around that stretch, so a piece is convex and never sticks out of the band, however
// the line doubles back or crosses itself.

namespace {

using Path = std::vector<Vec2>;

constexpr float shortestPiece = 0.05f;
constexpr float leastHalfWidth = 0.03f;
constexpr float arcStep = pi / 4;
/// Below this turn, a wedge replaces its rectangle's corner, which would be all but the same point.
constexpr float slightTurn = 0.2f;

/// The band without points that are too close to make a sound piece; at least two are left.
Band Thinned(const Band& band) {
  Band line{band.front()};
  const auto isClear = [&](const BandPoint& point) {
    return glm::distance(line.back().position, point.position) >= shortestPiece;
  };
  for (const BandPoint& point : band) {
    if (isClear(point)) line.push_back(point);
  }
  if (line.size() == 1) {
    line.push_back(line.front());
    line.front().position.x -= shortestPiece / 2;
    line.back().position.x += shortestPiece / 2;
  }
  for (BandPoint& point : line) point.halfWidth = std::max(point.halfWidth, leastHalfWidth);
  return line;
}

/// Adds the points around `center` from one angle to the other, both counted from `direction`.
void AddArc(Path& path, const BandPoint& center, Vec2 direction, float from, float to) {
  const int steps = static_cast<int>(std::ceil((to - from) / arcStep - 0.01f));
  for (int step = 0; step <= steps; ++step) {
    const float share = step == 0 ? 0 : static_cast<float>(step) / static_cast<float>(steps);
    path.push_back(center.position +
                   Turned(direction, glm::mix(from, to, share)) * center.halfWidth);
  }
}

Path EndPiece(const BandPoint& end, Vec2 outwards) {
  Path path;
  AddArc(path, end, outwards, -pi / 2, pi / 2);
  return path;
}

/// `turn` is the one that the line takes at `to`.
Path MiddlePiece(const BandPoint& from, const BandPoint& to, Vec2 direction, float turn) {
  constexpr float right = -pi / 2, left = pi / 2;
  Path path;
  const auto corner = [&](const BandPoint& at, float angle) {
    AddArc(path, at, direction, angle, angle);
  };
  corner(from, left);
  corner(from, right);
  if (std::abs(turn) < slightTurn) {
    corner(to, right + std::max(turn, 0.f));
    corner(to, left + std::min(turn, 0.f));
  } else if (std::abs(turn) > pi - slightTurn) {
    AddArc(path, to, direction, right, left);
  } else if (turn > 0) {
    AddArc(path, to, direction, right, right + turn);
    corner(to, left);
  } else {
    corner(to, right);
    AddArc(path, to, direction, left + turn, left);
  }
  return path;
}

}  // namespace

std::vector<Path> BakeColliderPaths(const ShapeController& shape) {
  if (shape.GetBand().empty()) return {};
  const Band line = Thinned(shape.GetBand());
  const auto directionBefore = [&](std::size_t i) {
    i = std::min(i, line.size() - 1);
    return DirectionOf(line[i].position - line[i - 1].position);
  };

  std::vector<Path> paths{EndPiece(line.front(), -directionBefore(1))};
  for (std::size_t i = 1; i < line.size(); ++i) {
    const Vec2 direction = directionBefore(i);
    const float turn = TurnBetween(direction, directionBefore(i + 1));
    paths.push_back(MiddlePiece(line[i - 1], line[i], direction, turn));
  }
  paths.push_back(EndPiece(line.back(), directionBefore(line.size())));
  return paths;
}
