/*
 * Checks cameras, draw order, visibility, particles, emission shapes, spline paths and content
 * errors by their numbers and reports, without capturing a picture. Tests build objects from JSON,
 * change them or let frames pass, then query the components. Time moves only through RunFrames and
 * RunSeconds, so expected counts follow from the seconds run.
 */
#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/spline_path.h"
#include "platform/render/visibility.h"
#include "support/engine_test.h"

namespace {

using Undrawn = EngineTest;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ", " << arg.y;
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.002f;
}

TEST_F(Undrawn, TheCameraKeepsItsLeastWidthOnNarrowScreens) {
  EXPECT_FALSE(Camera::Main());
  const auto object = Build(R"({"position": [1, 2], "Camera": {"minHalfWidth": 6.75}})");
  const Ref<Camera> camera = Camera::Main();
  const struct {
    int width, height;
    Vec2 half;
  } cases[] = {{540, 960, {6.75f, 12}}, {900, 2100, {6.75f, 15.75f}}, {300, 400, {9, 12}}};
  // A half height of 12 would make 900 by 2100 only 5.14 wide to each side, so the least width of
  // 6.75 takes over and the height grows to 6.75 * 2100 / 900 = 15.75. At 300 by 400 the width is
  // 9 and the height stays 12.
  for (const auto& [width, height, half] : cases) {
    const std::uint32_t before = camera->Version();
    Screen::SetSize(width, height);
    // The first size must leave the version alone, while the other two must change it.
    EXPECT_EQ(camera->Version() == before, width == 540);
    EXPECT_THAT(camera->ScreenToWorld({0, 0}), IsAt(1 - half.x, 2 - half.y));
    EXPECT_THAT(camera->WorldToScreen(Vec2(1, 2) + half), IsAt(width, height));
  }
  object->SetActive(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(Undrawn, AGroupWithTheSceneAsItsScopeLeavesTheGroupAboveIt) {
  struct Independent final : SortingGroup {
    Scope GetScope() const override { return Scope::scene; }
  };
  const auto root = Build(R"({"children": [
      {"name": "Cover", "SpriteRenderer": {"sortingOrder": 1}},
      {"SortingGroup": {}, "children": [{"name": "Inner", "SpriteRenderer": {}}]}]})");
  const auto inner = root->FindDescendant("Inner");
  const DrawOrder cover = DrawOrder::Of(*root->FindDescendant("Cover"));
  inner->AddComponent<SortingGroup>()->SetSortingOrder(2);
  // Order 2 counts only inside the outer group, which itself stands below Cover's 1. The scene
  // scope added next lifts the same 2 out of that group, so it is compared with Cover directly.
  EXPECT_LT(DrawOrder::Of(*inner), cover);
  inner->AddComponent<Independent>()->SetSortingOrder(2);
  EXPECT_GT(DrawOrder::Of(*inner), cover);
}

TEST_F(Undrawn, OnlyLeavingTheViewIsReportedAsBecomingInvisible) {
  // Static because a member function of a local struct cannot use the test's automatic variables.
  // It holds a running total, not a count per move.
  static int reports = 0;
  struct Watcher final : Component, VisibilityHandler {
    void OnBecameInvisible() override { ++reports; }
  };
  Build(R"({"Camera": {"halfHeight": 10}})");
  const auto object =
      Build(R"({"children": [{"SpriteRenderer": {"sprite": "white", "size": [2, 2]}}]})");
  object->AddComponent<Watcher>();
  const auto reportsAt = [&](float y) {
    object->GetTransform().SetPosition(Vec2(0, y));
    RunFrames(2);
    return reports;
  };
  EXPECT_EQ(reportsAt(20), 0);
  EXPECT_EQ(reportsAt(0), 0);
  // The sprite reaches 1 unit from its centre, so it leaves the view beyond 11: at -10.9 a strip
  // of 0.1 still shows, at -11.1 nothing does.
  EXPECT_EQ(reportsAt(-10.9f), 0);
  EXPECT_EQ(reportsAt(-11.1f), 1);
  EXPECT_EQ(reportsAt(0), 1);
  object->SetActive(false);
  EXPECT_EQ(reportsAt(20), 1);
  object->SetActive(true);
  EXPECT_EQ(reportsAt(0), 1);
  object->Destroy();
  EXPECT_EQ(reportsAt(20), 1);
}

TEST_F(Undrawn, ParticlesComeAndGoOnTimeWithoutTouchingTheSharedGenerator) {
  // Particles live one second here, so a burst delayed by 0.5 is gone at 1.6. Looping every 0.25,
  // four bursts of 2 are younger than a second at 3.1, which makes 8. The last row's mesh has no
  // triangles and still emits.
  const struct {
    const char* fields;
    double seconds;
    int alive;
  } cases[] = {
      {R"("bursts": [{"count": 7}], "startDelay": 0.5)", 0.4, 0},
      {R"("bursts": [{"count": 7}], "startDelay": 0.5)", 1.4, 7},
      {R"("bursts": [{"count": 7}], "startDelay": 0.5)", 1.6, 0},
      {R"("bursts": [{"count": 7}], "playOnCreate": false)", 0.5, 0},
      {R"("bursts": [{"count": 7}], "maxParticles": 3)", 0.5, 3},
      {R"("bursts": [{"count": 2}], "looping": true, "duration": 0.25)", 3.1, 8},
      {R"("bursts": [{"count": 2}], "looping": true, "startDelay": -1e9)", 0.5, 2},
      {R"("rate": 10, "duration": 0.5)", 0.95, 5},
      {R"("rate": 10, "looping": true, "shape": {"kind": "mesh"})", 2.55, 10},
  };
  // A copy taken before the loop: if any particle drew from the shared generator, the two would
  // give different bits afterwards.
  Random untouched = Random::Shared();
  for (const auto& [fields, seconds, alive] : cases) {
    const auto object = Build(fmt::format(R"({{"ParticleSystem": {{{}}}}})", fields));
    RunSeconds(seconds);
    EXPECT_EQ(object->GetComponent<ParticleSystem>()->ParticleCount(), alive) << fields;
  }
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());
}

TEST_F(Undrawn, AMeshEmitsEvenlyOverItsTriangles) {
  // The right triangle has three times the area of the left.
  const EmissionShape shape{.kind = EmissionShape::Kind::mesh,
                            .mesh = {.vertices = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {3, 0, 0}},
                                     .triangles = {0, 1, 2, 0, 1, 3}}};
  Random random(5);
  int onTheRight = 0;
  for (int i = 0; i < 1000; ++i) {
    const Vec2 point = shape.Pick(random).position;
    // Both slanted sides satisfy this sum with exactly 1: (-1, 0) gives 0 + 1 and (3, 0) gives 0 +
    // 3 / 3.
    ASSERT_LE(point.y + std::max(-point.x, point.x / 3), 1.001f);
    onTheRight += point.x > 0;
  }
  EXPECT_NEAR(onTheRight, 750, 50);
}

TEST_F(Undrawn, APathIsWalkedAtAnEvenSpeedAndRunsOnPastItsEnds) {
  const auto object = Build(R"({"position": [1, 0], "SplinePath": {"knots": [
      {"position": [0, 0]}, {"position": [0, 1]}, {"position": [3, 1]}]}})");
  const auto path = object->GetComponent<SplinePath>();
  EXPECT_NEAR(path->Length(), 4, 0.001);
  // Half of length 4 is one unit up and one along, local (1, 1), and the object's position adds 1
  // to x. Past the end, 1.5 continues 2 units in the last direction.
  EXPECT_THAT(path->EvaluatePosition(0.5f), IsAt(2, 1));
  EXPECT_THAT(path->EvaluatePosition(-0.25f), IsAt(1, -1));
  EXPECT_THAT(path->EvaluatePosition(1.5f), IsAt(6, 1));

  path->SetKnot(2, {.position = {0, 5, 0}});
  EXPECT_NEAR(path->Length(), 5, 0.001);
  object->GetTransform().SetLocalScale(Vec3(2));
  EXPECT_THAT(path->EvaluatePosition(1), IsAt(1, 10));
}

TEST_F(Undrawn, BadContentIsRejected) {
  for (const char* object : {
           R"({"SpriteRenderer": {"sprite": "no_such_sprite"}})",
           R"({"SpriteRenderer": {"sortingLayer": "Nowhere"}})",
           R"({"MeshFilter": {"mesh": {"vertices": [[0, 0]], "triangles": [0, 0, 1]}}})",
       }) {
    EXPECT_THROW(Build(object), ContentError) << object;
  }
}

}  // namespace
