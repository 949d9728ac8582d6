/*
 * Builds the convex pieces that colliders consist of, and measures the gaps between them.
 * `AddPiece` maps an outline, drops corners that nearly coincide, and lets `MakeSound` settle
 * winding and slivers, so that the measuring code can rely on counter-clockwise corners.
 * `GapBetween` takes the distance between the cores, which are the pieces without their radii, and
 * subtracts the radii. Box2D gives that distance while the cores are apart; once they overlap, the
 * shallowest side does.
 */
#include "platform/physics/internal/convex_piece.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

#include "platform/physics/internal/box2d_math.h"

namespace {

// Beyond this, a float is too coarse for the solver's tolerances.
constexpr float worldReach = 10'000;

// A NaN fails both comparisons, and so counts as outside.
bool IsInWorld(Vec2 p) { return std::abs(p.x) < worldReach && std::abs(p.y) < worldReach; }

// Tries every pair, which is cheap for the few corners of a piece. Needs at least one corner.
std::pair<Vec2, Vec2> FarthestApart(std::span<const Vec2> corners) {
  std::pair ends{corners[0], corners[0]};
  for (const Vec2 a : corners) {
    for (const Vec2 b : corners) {
      if (glm::distance(a, b) > glm::distance(ends.first, ends.second)) ends = {a, b};
    }
  }
  return ends;
}

void MakeSound(ConvexPiece& piece) {
  if (piece.count < 3) return;
  const float area = DoubleArea(piece.Corners());
  const auto [from, to] = FarthestApart(piece.Corners());
  // Twice the area divided by the longest extent is the height of a triangle. For (0, 0), (1, 0)
  // and (0.5, 0.001) that is 0.001, less than `weldDistance`, so the segment between the first two
  // remains.
  if (std::abs(area) < weldDistance * glm::distance(from, to)) {
    piece = {{from, to}, 2, piece.radius};
  } else if (area < 0) {
    std::reverse(piece.corners.begin(), piece.corners.begin() + piece.count);
  }
}

/// The side of `a` that `b` reaches least far beyond, where `b` is moved by `shift`.
Gap ShallowestSide(const ConvexPiece& a, const ConvexPiece& b, Vec2 shift) {
  // Stays at minus infinity if `a` is a single point, which has no sides; the other piece's sides
  // then win in `Penetration`.
  Gap best{-std::numeric_limits<float>::infinity(), Vec2(0)};
  // For a segment this runs twice, once there and once back, and so tests both of its faces.
  for (int i = 0; a.count > 1 && i < a.count; ++i) {
    const Vec2 along = DirectionOf(a.corners[(i + 1) % a.count] - a.corners[i]);
    const Vec2 outward(along.y, -along.x);
    float nearest = std::numeric_limits<float>::infinity();
    for (const Vec2 corner : b.Corners()) {
      nearest = std::min(nearest, glm::dot(corner + shift - a.corners[i], outward));
    }
    // A distance is negative where `b` reaches inside, so the greatest is the shallowest. If `b`
    // reaches 0.1 past the right side of a box and deeper past the others, the result is -0.1 and
    // (1, 0).
    if (nearest > best.distance) best = {nearest, outward};
  }
  return best;
}

/// The shortest way apart for two pieces that overlap even without their radii.
Gap Penetration(const ConvexPiece& a, const ConvexPiece& b, Vec2 shift) {
  if (a.count == 1 && b.count == 1) return {0, Vec2(0)};
  // Seen from `a`, it is `b` that moves, and the other way; hence the minus.
  const Gap ofA = ShallowestSide(a, b, -shift);
  const Gap ofB = ShallowestSide(b, a, shift);
  // A side of `b` faces from `b` to `a`, while a `Gap` points from the first piece to the second.
  return ofA.distance >= ofB.distance ? ofA : Gap{ofB.distance, -ofB.direction};
}

Gap GapBetweenCores(const ConvexPiece& a, const ConvexPiece& b, Vec2 shift) {
  std::array<b2Vec2, ConvexPiece::maxCorners> cornersA, cornersB;
  std::ranges::transform(a.Corners(), cornersA.begin(), ToBox2d);
  std::ranges::transform(b.Corners(), cornersB.begin(), ToBox2d);

  b2DistanceInput input;
  input.proxyA.Set(cornersA.data(), a.count, 0);
  input.proxyB.Set(cornersB.data(), b.count, 0);
  input.transformA.SetIdentity();
  input.transformA.p = ToBox2d(shift);
  input.transformB.SetIdentity();
  input.useRadii = false;
  // Must start out empty, because `b2Distance` reads the cache before it fills it.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);

  // So short a distance gives no reliable direction, and the division below could be by zero.
  if (output.distance < 0.0001f) return Penetration(a, b, shift);
  return {output.distance, FromBox2d(output.pointB - output.pointA) / output.distance};
}

}  // namespace

float DoubleArea(std::span<const Vec2> corners) {
  float sum = 0;
  // A fan of triangles around the first corner. The unit square gives 1 + 1 = 2; fewer than three
  // corners give 0.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum;
}

Rect ConvexPiece::Bounds() const {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : Corners()) bounds = Union(bounds, {corner, corner});
  return Grown(bounds, radius);
}

void AddPiece(std::vector<ConvexPiece>& pieces, std::span<const Vec2> outline, const Affine& map,
              float radius) {
  // Negated so that a NaN is turned away as well.
  if (!(radius < worldReach)) return;
  ConvexPiece piece{.radius = radius > weldDistance ? radius : 0};
  for (const Vec2 point : outline) {
    const Vec2 corner = map.Point(point);
    // One corner out of reach drops the whole piece; nothing has been added to `pieces` yet.
    if (!IsInWorld(corner)) return;
    const auto isSame = [&](Vec2 other) { return glm::distance(corner, other) < weldDistance; };
    // Compares with all the corners kept so far, not just the last. An outline may have eight
    // distinct ones; `at` throws on a ninth.
    if (std::ranges::none_of(piece.Corners(), isSame)) piece.corners.at(piece.count++) = corner;
  }
  MakeSound(piece);
  // A lone point needs a radius to have any extent.
  if (piece.count > 1 || (piece.count == 1 && piece.radius > 0)) pieces.push_back(piece);
}

Gap GapBetween(const ConvexPiece& a, const ConvexPiece& b, Vec2 shift) {
  Gap gap = GapBetweenCores(a, b, shift);
  // Two circles of radius 0.5 whose centres are 0.8 apart have a gap of -0.2.
  gap.distance -= a.radius + b.radius;
  return gap;
}

bool PiecesTouch(std::span<const ConvexPiece> a, std::span<const ConvexPiece> b, float margin) {
  for (const ConvexPiece& one : a) {
    // The bounds include the radii, so widening one of the two by the margin is enough for the
    // quick test.
    const Rect reach = Grown(one.Bounds(), margin);
    for (const ConvexPiece& other : b) {
      if (reach.Overlaps(other.Bounds()) && GapBetween(one, other).distance <= margin) return true;
    }
  }
  return false;
}
