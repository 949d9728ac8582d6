#include "gameplay/piece_test.h"
#include "platform/render/mesh.h"

namespace {

using DebugAidsTest = PieceTest;

TEST_F(DebugAidsTest, APreviewBallKeepsTheSpeedLimitAndLogsItsHits) {
  Build(R"({"position": [8, 0], "BoxCollider": {}})");
  const auto ball =
      Place(R"({"BallDebug": {}, "RigidBody": {"gravityScale": 0}, "CircleCollider": {}})");
  ball->SetVelocity({40, 0});
  RunFrames(2);
  EXPECT_FLOAT_EQ(ball->Velocity().x, 30);
  RunSeconds(0.5);
  EXPECT_EQ(std::ranges::count(logged, "coll"), 1);
}

TEST_F(DebugAidsTest, ThePreviewBallTakesNoPartInPlay) {
  Place(R"({"DispenserTrajectoryDebugger": {}, "children": [
      {"name": "Other", "RigidBody": {}}, {"name": "Preview", "tag": "Ball", "RigidBody": {}}]})");
  EXPECT_FALSE(Scenes::FindObject("Preview"));
  EXPECT_TRUE(Scenes::FindObject("Other"));
}

TEST_F(DebugAidsTest, ABallsMeshIsFlattenedAgainstABoxWhileItTouches) {
  const auto box =
      Build(R"({"layer": "Obstacle", "position": [0, -1], "BoxCollider": {"size": [9, 2]}})");
  const auto ball =
      Build(R"({"position": [1, 1], "scale": 2, "MeshFilter": {}, "BallMesh": {"meshFilter": ".",
      "originalMesh": {"vertices": [[0, -0.8], [1, 0], [-1, 0]], "triangles": [0, 1, 2]}}})");
  const std::vector<Vec3>& vertices = ball->GetComponent<MeshFilter>()->mesh.vertices;
  RunFrames();
  EXPECT_THAT(vertices,
              testing::ElementsAre(IsCloseTo(Vec2(0, -0.5f)), Vec3(1, 0, 0), Vec3(-1, 0, 0)));
  box->SetActive(false);
  RunFrames();
  EXPECT_EQ(vertices[0].y, -0.8f);
}

}  // namespace
