/*
 * Exercises the helpers that work on scene objects, from child lists and rectangles to cameras,
 * curves, colliders and particles. Objects are built from JSON, a helper is called on their
 * components, and the result is compared with values that can be worked out by hand. The last test
 * also lets simulated time run, because its effect removes itself.
 */
#include "app/components.h"
#include "foundation/utils/layout.h"
#include "foundation/utils/physics.h"
#include "foundation/utils/scene_objects.h"
#include "platform/canvas/image.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/animation_clip.h"
#include "support/canvas_test.h"

namespace {

using namespace Utils;
using SceneUtils = EngineTest;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 1e-4; }

TEST_F(SceneUtils, ChooseChildrenByTagButCountThemByLayoutElement) {
  // A is plain, B is inactive, C has the tag but a layout element that takes part, and D has no
  // tag but an element that opts out. So the tag check leaves out C and keeps D.
  const Transform& parent = Build(R"({"children": [
      {"name": "A", "children": [{"name": "D"}]},
      {"name": "B", "active": false},
      {"name": "C", "tag": "IgnoreLayout", "LayoutElement": {}},
      {"name": "D", "LayoutElement": {"ignoreLayout": true}}]})")
                                ->GetTransform();
  const auto names = [&](bool checkTag, bool inactiveToo) {
    std::string text;
    for (const auto& child : GetChildren<Transform>(parent, checkTag, inactiveToo)) {
      text += child->GetObject().Name();
    }
    return text;
  };
  EXPECT_EQ(names(true, false), "AD");
  EXPECT_EQ(names(true, true), "ABD");
  EXPECT_EQ(names(false, false), "ACD");
  EXPECT_THAT(GetChildren<Camera>(parent), testing::ElementsAre(Ref<Camera>(), Ref<Camera>()));
  EXPECT_EQ(GetActiveChildCount(parent, true), 2);
  EXPECT_EQ(GetActiveChildCount(parent, false), 3);

  // The search goes down into A before it reaches the direct child D.
  EXPECT_THAT(FindChildRecursive(parent, "D")->GetObject().Path(), testing::EndsWith("A/D"));
  DestroyMe(*Scenes::FindObject("A"));
  EXPECT_EQ(names(true, false), "D");
}

TEST_F(SceneUtils, MeasureAndInsetRectangles) {
  Build(R"({"name": "Frame", "size": [100, 60], "scale": 2, "position": [10, 0], "children": [
      {"name": "Inner", "anchor": [0, 0, 1, 1], "size": [0, 0], "pivot": [0, 1]}]})");
  RectElement& frame = *Find<RectElement>("Frame");
  RectElement& inner = *Find<RectElement>("Inner");
  SetLeft(Top(Right(Bottom(inner, 2), 3), 4), 1);
  EXPECT_THAT((std::array{GetLeft(inner), GetBottom(inner), GetRight(inner), GetTop(inner)}),
              testing::ElementsAre(1, 2, 3, 4));
  // The frame covers -90 to 110 by -60 to 60 in the world, and its scale doubles the insets: 1 on
  // the left gives -88, 3 on the right gives 104.
  EXPECT_THAT(GetWorldRect(inner).min, IsAt(-88, -56));
  EXPECT_THAT(GetWorldRect(inner).max, IsAt(104, 52));
  EXPECT_THAT(ScreenToCanvasPoint(frame, {30, 8}), IsAt(10, 4));

  EXPECT_EQ(FitIntoFrame(inner, frame), 0);
  SetRight(inner, -5);
  EXPECT_EQ(FitIntoFrame(inner, frame), -10);
  SetLeft(inner, -3);
  // Both sides now stick out, by 6 on the left and 10 on the right, and the left one decides.
  EXPECT_EQ(FitIntoFrame(inner, frame), 6);
}

using InterfaceUtils = CanvasTest;

TEST_F(InterfaceUtils, FindThePointerOverAnImageAtItsSpritesSize) {
  BuildCanvas(R"({"name": "Picture", "size": [800, 800], "Image": {"sprite": "white"}})");
  Pointer::Press({4, 0});
  EXPECT_TRUE(IsPointerOverUIObject());
  SetSpriteNativeSize(*Find<Image>("Picture"), Sprite::Named("coin"));
  EXPECT_FALSE(IsPointerOverUIObject());
  Pointer::Move({0.2f, 0});
  EXPECT_TRUE(IsPointerOverUIObject());
}

TEST_F(SceneUtils, SeeUpToTheEdgeOfTheView) {
  const Camera& camera = *Build(R"({"Camera": {"halfHeight": 8}})")->GetComponent<Camera>();
  EXPECT_TRUE(PointIsVisibleToCamera({0, 8}, camera));
  EXPECT_FALSE(PointIsVisibleToCamera({0, -8.01f}, camera));
}

TEST_F(SceneUtils, BindChangedCurvesToAClip) {
  std::array<AnimationCurve, 5> curves;
  curves[3].keys = {{0, 1}, {2, 1}};
  ChangeKey(curves[3], 1, 7);
  EXPECT_THROW(ChangeKey(curves[3], -1, 7), std::out_of_range);
  AnimationClip clip;
  UpdateRectTransformStartKeys(clip, "Panel/Title", curves);
  EXPECT_EQ(clip.curves.at({"Panel/Title", AnimationClip::Property::scaleY}).Evaluate(2), 7);
}

TEST_F(SceneUtils, FindTheNearestPointOfABox) {
  const BoxCollider& box = *Build(R"({"BoxCollider": {}})")->GetComponent<BoxCollider>();
  EXPECT_THAT(GetClosestPointOnBounds(box, {0.1f, 0.4f}), IsAt(0.1, 0.5));
  // The third argument grows the box: 1 moves its right side from 0.5 to 1.
  EXPECT_THAT(GetClosestPointOnBounds(box, {2, 0}, 1), IsAt(1, 0));
  EXPECT_THAT(GetClosestPointOnBounds(box, {0, 0}), IsAt(-0.5, 0));
  EXPECT_THAT(GetClosestCorner(box, {0, 0}), IsAt(-0.5, -0.5));

  const Ref<SceneObject> turned =
      Build(R"({"position": [5, 0], "rotation": 90, "BoxCollider": {"offset": [2, 0]}})");
  // The offset turns with the object, from (2, 0) to (0, 2), so the box's centre is at (5, 2).
  EXPECT_THAT(GetClosestCorner(*turned->GetComponent<BoxCollider>(), {9, 9}), IsAt(5.5, 2.5));
}

TEST_F(SceneUtils, PushLessTheFartherFromAnExplosion) {
  RigidBody& body = *Build(R"({"position": [3, 4], "RigidBody": {}})")->GetComponent<RigidBody>();
  // The body is 5 units away, outside a radius of 4. The next explosion is at the body's own place
  // and has no direction to push in, so nothing moves either time.
  AddExplosionForce(body, 20, {0, 0}, 4);
  AddExplosionForce(body, 20, {3, 4}, 4);
  EXPECT_THAT(body.Velocity(), IsAt(0, 0));
  // Halfway to the radius half of the 20 is left: 10 along (0.6, 0.8).
  AddExplosionForce(body, 20, {0, 0}, 10);
  EXPECT_THAT(body.Velocity(), IsAt(6, 8));
}

TEST_F(SceneUtils, CountWhatADisabledColliderWouldOverlap) {
  Collider& probe = *Build(R"({"BoxCollider": {"enabled": false}})")->GetComponent<Collider>();
  Build(R"({"name": "Bar", "layer": "Obstacle", "BoxCollider": {}})");
  Build(R"({"CircleCollider": {"isTrigger": true}})");
  Build(R"({"position": [5, 0], "CircleCollider": {}})");

  std::array<Ref<Collider>, 4> results;
  // Neither the probe itself nor the far circle is counted. Below, the size of the span caps the
  // result, and `false` leaves out the trigger.
  EXPECT_EQ(CheckCollidings(probe, results), 2);
  EXPECT_EQ(CheckCollidings(probe, std::span(results).first(1)), 1);
  EXPECT_EQ(CheckCollidings(probe, results, "", -1, false), 1);
  EXPECT_EQ(CheckCollidings(probe, results, "Obstacle"), 1);
  EXPECT_EQ(results[0], Find<Collider>("Bar"));
  EXPECT_FALSE(probe.IsEnabled());
}

TEST_F(SceneUtils, RemoveAnEffectWhenItsParticlesHaveLived) {
  RegisterFoundationComponents();
  // Emission waits 0.5 seconds and a particle lives 1.5, so the effect must still be there after
  // 1.9 seconds and be gone by 2.1.
  const Ref<SceneObject> effect = Build(R"({"ParticleAutoDestroyer": {}, "ParticleSystem":
      {"playOnCreate": false, "rate": 10, "startDelay": 0.5, "startLifetime": 1.5}})");
  RunSeconds(1.9);
  ASSERT_TRUE(effect);
  EXPECT_GT(effect->GetComponent<ParticleSystem>()->ParticleCount(), 0);
  RunSeconds(0.2);
  EXPECT_FALSE(effect);
}

}  // namespace
