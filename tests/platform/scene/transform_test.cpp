/*
 * Builds small scene trees from JSON and compares world and local placement with values worked out
 * by hand, before and after a parent moves, resizes or is left.
 */
#include "platform/scene/rect_element.h"
#include "support/engine_test.h"

namespace {

using Transforms = EngineTest;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-4f; }

TEST_F(Transforms, ChildrenFollowTurnedAndMirroredParents) {
  const auto parent = Build(R"({"position": [1, 1], "rotation": 90, "scale": [-2, 2],
      "children": [{"name": "child", "position": [1, 0], "rotation": 30}]})");
  Transform& child = *Find<Transform>("child");
  // Scaling turns (1, 0) into (-2, 0), the quarter turn makes that (0, -2), and the parent's (1,
  // 1) is added last.
  EXPECT_THAT(child.Position(), IsAt(1, -1));
  // The mirrored axis reverses the child's own turn, so it is 90 - 30, not 90 + 30.
  EXPECT_NEAR(child.Rotation(), 60, 1e-3);

  const auto version = child.Version();
  parent->GetTransform().SetPosition(Vec2(0));
  EXPECT_NE(child.Version(), version);

  // Leaving the parent keeps the world placement, so the local values take over what the parent
  // contributed.
  child.GetObject().SetParent({});
  EXPECT_THAT(child.LocalPosition(), IsAt(0, -2));
  EXPECT_THAT(child.LocalScale(), IsAt(-2, 2));
  EXPECT_NEAR(child.LocalRotation(), 60, 1e-3);
}

TEST_F(Transforms, RectanglesHangOnTheirAnchors) {
  const auto panel = Build(R"({"size": [200, 100], "pivot": [0, 0], "children": [
      {"name": "corner", "anchor": [1, 1], "pivot": [1, 1], "position": [-10, -10], "size": [20, 20]},
      {"name": "strip", "anchor": [0, 0, 1, 0], "size": [-40, 30]}]})");
  const auto corner = Find<RectElement>("corner");
  const auto strip = Find<RectElement>("strip");
  EXPECT_THAT(corner->WorldBounds().min, IsAt(170, 70));

  panel->GetComponent<RectElement>()->SetSizeDelta({400, 100});
  EXPECT_THAT(corner->WorldBounds().min, IsAt(370, 70));
  EXPECT_THAT(strip->Size(), IsAt(360, 30));

  strip->SetOffsetMin({100, 0});
  // The strip spans 20 to 380 by now; moving its lower corner leaves the upper one at (380, 15).
  EXPECT_THAT(strip->WorldBounds().min, IsAt(100, 0));
  EXPECT_THAT(strip->WorldBounds().max, IsAt(380, 15));

  corner->SetPosition(Vec2(300, 50));
  EXPECT_THAT(corner->AnchoredPosition(), IsAt(-100, -50));
}

}  // namespace
