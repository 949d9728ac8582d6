/*
 * Bakes splines into collider polygons and probes them with points that must lie inside or
 * outside. DrawThrough fills a ShapeController the way a drawn stroke would, BakeColliderPaths
 * cuts its band into pieces, and the Holds family judges those pieces. Fixed random seeds make a
 * failing scribble repeatable.
 */
#include <algorithm>

#include "platform/core/random.h"
#include "platform/render/shape_baker.h"

#include <gtest/gtest.h>

namespace {

using Path = std::vector<Vec2>;

constexpr Vec3 forward{0, 0, 1};
constexpr float halfWidth = 0.15f;

void DrawThrough(ShapeController& shape, const std::vector<Vec3>& points) {
  shape.spline.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 before = points[i == 0 ? 0 : i - 1];
    const Vec3 after = points[std::min(i + 1, points.size() - 1)];
    // An end point is its own missing neighbour, so its distance, and with it the tangent scale,
    // is 0. Repeated points get 0 in the same way.
    const float scale =
        0.33f * std::min(glm::distance(before, points[i]), glm::distance(after, points[i]));
    const auto [left, right] = SmoothTangents(points[i], before, after, forward, scale);
    shape.spline.push_back({points[i], 0.5f, TangentMode::continuous, left, right});
  }
}

// The point must lie to the left of every edge, which is a test for convex paths wound
// counter-clockwise. As the edge has unit length, the cross product is a distance, with 0.0005 of
// slack.
bool Holds(const Path& path, Vec2 point) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec2 edge = DirectionOf(path[(i + 1) % path.size()] - path[i]);
    if (Cross(edge, point - path[i]) < -0.0005f) return false;
  }
  return true;
}

bool AnyHolds(const std::vector<Path>& paths, Vec2 point) {
  return std::ranges::any_of(paths, [&](const Path& path) { return Holds(path, point); });
}

bool IsSound(const Path& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Written as a negation so that a NaN coordinate fails too; it would slip through the
    // comparison in Holds.
    if (!(glm::distance(path[i], path[(i + 1) % path.size()]) > 0.01f)) return false;
    if (!Holds(path, path[i])) return false;
  }
  return path.size() >= 3 && path.size() <= 8;
}

TEST(Shapes, SmoothTangentsLeadTowardsTheNextPoint) {
  // Only directions matter, not distances: arriving along x and leaving along y gives the diagonal
  // of length 2, or 1.4142 each way. In the last row the path turns straight back, and a
  // perpendicular must come out instead of a zero vector.
  const struct {
    Vec3 previous, next, right;
  } cases[] = {
      {{-3, 0, 0}, {1, 0, 0}, {2, 0, 0}},
      {{-1, 0, 0}, {0, 5, 0}, {1.4142f, 1.4142f, 0}},
      {{-1, 0, 0}, {0, -5, 0}, {1.4142f, -1.4142f, 0}},
      {{-1, 0, 0}, {-1, 0, 0}, {0, -2, 0}},
  };
  for (const auto& [previous, next, right] : cases) {
    const Tangents tangents = SmoothTangents(Vec3(0), previous, next, forward, 2);
    EXPECT_LT(glm::distance(tangents.right, right), 0.001f) << next.x << ", " << next.y;
    EXPECT_LT(glm::distance(tangents.left, -right), 0.001f) << next.x << ", " << next.y;
  }
}

TEST(Shapes, AnyScribbleBakesIntoSoundPiecesThatCoverIt) {
  Random random(3);
  ShapeController shape;
  EXPECT_TRUE(BakeColliderPaths(shape).empty());
  for (int scribble = 0; scribble < 300; ++scribble) {
    // Steps on a small grid give dots, hairpins and exact retracings.
    const float step = std::array{0.001f, 0.11f, 0.6f}[scribble % 3];
    std::vector<Vec3> points{Vec3(0)};
    for (int i = random.Range(0, 10); i > 0; --i) {
      const Vec2 grid{random.Range(-1, 2), random.Range(-1, 2)};
      // Even scribbles use the grid and odd ones free moves; as 2 and 3 share no factor, each kind
      // meets all three step sizes.
      const Vec2 move = scribble % 2 == 0 ? grid : random.InsideUnitCircle();
      points.push_back(points.back() + Vec3(move * step, 0));
    }
    DrawThrough(shape, points);
    const std::vector<Path> paths = BakeColliderPaths(shape);
    ASSERT_GE(paths.size(), 3u) << scribble;
    ASSERT_TRUE(std::ranges::all_of(paths, IsSound)) << scribble;
    // Probes within 0.08 of the band's centre line, well inside its half width of 0.15.
    for (const BandPoint& point : shape.GetBand()) {
      ASSERT_TRUE(AnyHolds(paths, point.position + random.InsideUnitCircle() * 0.08f)) << scribble;
    }
  }
}

TEST(Shapes, ACurveBakesWithoutStepsOrGapsOnEitherSide) {
  constexpr float radius = 2;
  const auto onCircle = [](float angle) { return Vec2(std::cos(angle), std::sin(angle)); };
  std::vector<Vec3> points;
  for (float angle = 0; angle < 3; angle += 0.15f) points.emplace_back(onCircle(angle) * radius, 0);
  ShapeController shape;
  DrawThrough(shape, points);
  const std::vector<Path> paths = BakeColliderPaths(shape);
  // The range stays clear of both ends of the arc. On the outer side radius 2.146 must be covered
  // and 2.154 must not, so a step or gap of more than 0.004 would show.
  for (float angle = 0.2f; angle < 2.6f; angle += 0.004f) {
    for (const float side : {-1.f, 1.f}) {
      ASSERT_TRUE(AnyHolds(paths, onCircle(angle) * (radius + side * (halfWidth - 0.004f))));
      ASSERT_FALSE(AnyHolds(paths, onCircle(angle) * (radius + side * (halfWidth + 0.004f))));
    }
  }
}

TEST(Shapes, ACreatorAndModifiersReplaceTheBand) {
  // The creator needs no spline points: it supplies the whole band, and the modifier then shifts
  // that result from y 0 to 10.
  struct Dash final : ShapeGeometryCreator {
    int GetVertexArrayCount(const ShapeController&) const override { return 2; }
    void MakeCreatorJob(const ShapeController&, Band& band) const override {
      band = {{{5, 0}, 1}, {{6, 0}, 1}};
    }
  };
  struct Lift final : ShapeGeometryModifier {
    void MakeModifierJob(const ShapeController&, Band& band) const override {
      for (BandPoint& point : band) point.position.y += 10;
    }
  };
  ShapeController shape;
  shape.SetCreator(std::make_shared<Dash>());
  EXPECT_TRUE(AnyHolds(BakeColliderPaths(shape), {5.5f, 0}));
  shape.AddModifier(std::make_shared<Lift>());
  EXPECT_TRUE(AnyHolds(BakeColliderPaths(shape), {5.5f, 10}));
}

}  // namespace
