/*
 * Builds small scenes from JSON, runs frames or calls a tool, and reads the resulting bodies,
 * meshes and spline knots back. The first tests cover a preview ball's speed and logging, its
 * removal from play, and a mesh that flattens on contact. The others cover the tools that lay out
 * a pipe and round off a band, with expected numbers that follow from the positions in the JSON.
 */
#include "gameplay/piece_test.h"
#include "gameplay/unused/spline_tools.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/spline_path.h"
#include "platform/render/sprite_renderer.h"

namespace {

using DebugAidsTest = PieceTest;

TEST_F(DebugAidsTest, APreviewBallKeepsTheSpeedLimitAndLogsItsHits) {
  Build(R"({"position": [8, 0], "BoxCollider": {}})");
  const auto ball =
      Place(R"({"BallDebug": {}, "RigidBody": {"gravityScale": 0}, "CircleCollider": {}})");
  ball->SetVelocity({40, 0});
  RunFrames(2);
  EXPECT_FLOAT_EQ(ball->Velocity().x, 30);
  // At 30 units a second the ball can cover 15 in this time, enough to meet the box at x = 8. The
  // hit must be logged once, not once a frame.
  RunSeconds(0.5);
  EXPECT_EQ(std::ranges::count(logged, "coll"), 1);
}

TEST_F(DebugAidsTest, ThePreviewBallTakesNoPartInPlay) {
  Place(R"({"DispenserTrajectoryDebugger": {}, "children": [
      {"name": "Other", "RigidBody": {}}, {"name": "Preview", "tag": "Ball", "RigidBody": {}}]})");
  EXPECT_FALSE(Scenes::FindObject("Preview"));
  EXPECT_TRUE(Scenes::FindObject("Other"));
}

// The box's top lies at y = 0. The lowest vertex would be at 1 + 2 * -0.8 = -0.6, inside the box,
// so it is raised to 0, which is -0.5 in the ball's own scale. The other two vertices lie at y = 1
// and stay put.
TEST_F(DebugAidsTest, ABallsMeshIsFlattenedAgainstABoxWhileItTouches) {
  const auto box =
      Build(R"({"layer": "Obstacle", "position": [0, -1], "BoxCollider": {"size": [9, 2]}})");
  const auto ball =
      Build(R"({"position": [1, 1], "scale": 2, "MeshFilter": {}, "BallMesh": {"meshFilter": ".",
      "originalMesh": {"vertices": [[0, -0.8], [1, 0], [-1, 0]], "triangles": [0, 1, 2]}}})");
  // A reference, not a copy, so the later checks see what each frame writes into the mesh.
  const std::vector<Vec3>& vertices = ball->GetComponent<MeshFilter>()->mesh.vertices;
  RunFrames();
  EXPECT_THAT(vertices,
              testing::ElementsAre(IsCloseTo(Vec2(0, -0.5f)), Vec3(1, 0, 0), Vec3(-1, 0, 0)));
  box->SetActive(false);
  RunFrames();
  EXPECT_EQ(vertices[0].y, -0.8f);
}

using EditingToolsTest = PieceTest;

TEST_F(EditingToolsTest, APipeRunsAcrossToItsDispenserAndUpOutOfTheView) {
  // The pipe stands 3 units to the right or left of the head, and the mirrored side must give the
  // same local numbers. The width is 3 + 0.5, and the knots' x are 2 - 3 = -1 and 1 - 3 = -2,
  // while knot 3 keeps its y of 7.
  for (const float side : {1.f, -1.f}) {
    const auto root = Build(fmt::format(
        R"({{"children": [{{"name": "Head", "position": [1, 2]}},
        {{"name": "Pipe", "position": [{}, 0], "SpriteRenderer": {{}},
          "SplinePath": {{"knots": [{{}}, {{}}, {{}}, {{"position": [9, 7, 0]}}, {{}}]}},
          "DispenserDoublePipe": {{"mirrorX": {}, "bodyXOffset": 0.5, "positionYOffset": 1,
            "knot3XOffset": 2, "knot4XOffset": 1, "dispenser": "Head", "top": "Top", "body": ".",
            "spline": "."}},
          "children": [{{"name": "Top", "position": [0, 1], "SpriteRenderer": {{}}}}]}}]}})",
        1 + 3 * side, side < 0));
    const auto pipe = root->FindDescendant("Pipe");
    EXPECT_EQ(pipe->GetComponent<SpriteRenderer>()->Size().x, 3.5f);
    EXPECT_EQ(pipe->FindDescendant("Top")->GetComponent<SpriteRenderer>()->Size().y,
              Camera::MainView().max.y - 4);
    const auto& knots = pipe->GetComponent<SplinePath>()->Knots();
    EXPECT_EQ(knots[3].position, Vec3(-1, 7, 0));
    EXPECT_EQ(knots[4].position.x, -2);
  }
}

TEST_F(EditingToolsTest, ABandLaidOutByHandIsRoundedOff) {
  const auto band =
      Build(R"({"ShapeController": {}, "ShapeControllerExtensions": {"shapeController": "."}})");
  ShapeSpline& spline = band->GetComponent<ShapeController>()->spline;
  spline = {{.position = {0, 0, 0}}, {.position = {1, 1, 0}}, {.position = {2, 0, 0}}};
  band->GetComponent<ShapeControllerExtensions>()->Smoothen();
  // The neighbours lie at equal heights, so the tangent at the peak is level. Its length is about
  // 0.33 of the 1.414 units to either neighbour.
  EXPECT_THAT(spline[1].rightTangent, IsCloseTo(Vec2(0.467f, 0)));
}

}  // namespace
