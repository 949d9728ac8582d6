/*
 * Exercises bodies, colliders, joints and queries through their observable results: positions,
 * velocities, names of overlapped objects and recorded contact events. Scenes are built from JSON
 * and mostly advanced by Steps, which calls the simulation directly; tests about frames use
 * RunFrames instead, where time and interpolation play a part. Recorder collects enters and exits
 * in order and counts stays. Expected positions follow from the shapes' sizes, often with about
 * 0.02 of room left between surfaces.
 */
#include "platform/physics/physics.h"

#include <fmt/format.h>

#include "platform/core/random.h"
#include "platform/physics/contact.h"
#include "platform/physics/hinge_joint.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Contacts are noted under the name of the contact's otherObject, triggers under that of the
// collider's own object. The two can differ when a collider sits on a child of its body.
class Recorder final : public Component, public ContactHandler {
 public:
  void OnContactEnter(const Contact& contact) override { Add("hit", *contact.otherObject); }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactExit(const Contact& contact) override { Add("part", *contact.otherObject); }
  void OnTriggerEnter(Collider& other) override { Add("enter", other.GetObject()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Add("exit", other.GetObject()); }

  // Leaves the count of stays alone, so a test that needs a fresh count resets it itself.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  int stays = 0;

 private:
  void Add(const std::string& what, const SceneObject& other) {
    heard.push_back(what + " " + other.Name());
  }

  std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
 protected:
  static Ref<RigidBody> Body(std::string_view json) {
    return Build(json)->GetComponent<RigidBody>();
  }

  // The radius is 0.4, so a resting ball has its centre 0.4 above the surface. As a bullet it is
  // meant for fast movement, which the tests with thin obstacles rely on.
  static Ref<RigidBody> Ball(Vec2 at, Vec2 velocity = Vec2(0)) {
    const auto ball = Body(R"({"name": "Ball", "layer": "Ball", "RigidBody": {"bullet": true},
                               "CircleCollider": {"radius": 0.4, "bounciness": 0.2}})");
    ball->SetPosition(at);
    ball->SetVelocity(velocity);
    return ball;
  }

  /// Its top is at y = 0.
  static Ref<SceneObject> Floor() {
    return Build(R"({"name": "Floor", "position": [0, -0.5], "BoxCollider": {"size": [60, 1]}})");
  }

  // The corner radius of 1 is more than the bar's half height of 0.25 allows, yet the bar keeps
  // its outer size of 2 by 0.5, as its resting places show. Doubled braces are how fmt writes a
  // literal one.
  static Ref<RigidBody> HeldBar(std::string_view constraints = "freezeRotation") {
    return Body(fmt::format(R"({{"position": [0, 2], "RigidBody": {{"constraints": "{}"}},
                                 "BoxCollider": {{"size": [2, 0.5], "cornerRadius": 1}}}})",
                            constraints));
  }

  // Each step is 0.02 seconds, so 50 make one second.
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) Physics::Step(0.02f);
  }

  // The target is given anew before each step, as a game would do while the player keeps holding
  // the body.
  static void Hold(RigidBody& body, Vec2 at, int steps = 5) {
    for (int i = 0; i < steps; ++i) {
      body.MovePosition(at);
      Steps(1);
    }
  }

  // Keeps the order of the query's result, which the tests compare as well.
  static std::vector<std::string> NamesOf(std::span<Collider* const> colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->GetObject().Name());
    return names;
  }
};

// The outline is an L. Its turn by 90 degrees and the parent's scale of (-2, 2) send a local point
// (x, y) to (10 + 2y, 2x). So (11, 3) comes from (1.5, 0.5) and (13, 1) from (0.5, 1.5), both
// inside, while (13, 3) comes from (1.5, 1.5), the notch of the L.
TEST_F(PhysicsTest, ShapesFollowScaledTurnedAndMirroredTransforms) {
  const auto parent = Build(R"({"position": [10, 0], "scale": [-2, 2], "children": [
      {"name": "Hook", "rotation": 90, "RigidBody": {"type": "static"},
       "PolygonCollider": {"paths": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]}}]})");
  const auto hook = Find<Collider>("Hook");
  EXPECT_TRUE(hook->ContainsPoint({11, 3}));
  EXPECT_TRUE(hook->ContainsPoint({13, 1}));
  EXPECT_FALSE(hook->ContainsPoint({13, 3}));

  // At x = 13 the top of the shape is at y = 2, so the ball rests at 2.4. Halving the parent's
  // vertical scale lowers the top to 1, and the ball must follow to 1.4.
  const auto ball = Ball({13, 6});
  Steps(100);
  EXPECT_NEAR(ball->Position().y, 2.4f, 0.02f);
  parent->GetTransform().SetLocalScale({-2, 1, 1});
  Steps(100);
  EXPECT_NEAR(ball->Position().y, 1.4f, 0.02f);
}

TEST_F(PhysicsTest, QueriesGoByLayerAndCreationAndSeeChangesAtOnce) {
  Build(R"({"children": [
      {"name": "Bar", "layer": "Obstacle", "BoxCollider": {"size": [4, 1], "cornerRadius": 0.5}},
      {"name": "Zone", "layer": "Sensor", "CircleCollider": {"radius": 1, "isTrigger": true}},
      {"name": "Handle", "BoxCollider": {"size": [5, 2], "pointerOnly": true}}]})");
  // No step runs between these changes and the queries, so a query has to bring the shapes up to
  // date itself. Bar also returns to its old place in the order when it is enabled again.
  Find<Collider>("Bar")->SetEnabled(false);
  EXPECT_THAT(NamesOf(Physics::OverlapPoint({0, 0})), ElementsAre("Zone", "Handle"));
  Find<Collider>("Bar")->SetEnabled(true);
  EXPECT_THAT(NamesOf(Physics::OverlapPoint({0, 0})), ElementsAre("Bar", "Zone", "Handle"));
  // The point is inside Bar's rectangle but outside its rounded corner: it lies 0.64 from the
  // corner's centre at (1.5, 0), and the radius is 0.5.
  EXPECT_THAT(NamesOf(Physics::OverlapPoint({1.95f, 0.45f})), ElementsAre("Handle"));
  // Handle is there too, but a collider marked pointerOnly is found by the point query and left
  // out of the circle and collider queries.
  EXPECT_THAT(NamesOf(Physics::OverlapCircle({0, 0.9f}, 0.5f)), ElementsAre("Bar", "Zone"));
  EXPECT_THAT(NamesOf(Physics::OverlapCircle({0, 0}, 1, 1 << 3)), ElementsAre("Bar"));
  EXPECT_THAT(NamesOf(Physics::OverlapCollider(*Find<Collider>("Zone"))), ElementsAre("Bar"));
  // The bounding boxes still overlap here. The distance to the centre of Bar's corner is about
  // 1.72, more than the two radii of 1 and 0.5 together, so the shapes do not touch.
  Find<Transform>("Zone")->SetPosition(Vec2(2.9f, 1));
  EXPECT_THAT(Physics::OverlapCollider(*Find<Collider>("Zone")), IsEmpty());
}

// The board is made of two triangles that meet where the ball lands. Touching both must still give
// one enter.
TEST_F(PhysicsTest, AContactIsOnePairOfCollidersWhateverTheSolverDoes) {
  const auto shelf = Build(R"({"name": "Shelf", "RigidBody": {"type": "static"}, "children": [
      {"name": "Board", "PolygonCollider": {"paths": [[[-2, 0], [0, 0], [0, -1]],
                                                      [[0, 0], [2, 0], [0, -1]]]}}]})");
  const auto ofBody = shelf->AddComponent<Recorder>();
  const auto ofBoard = Scenes::FindObject("Board")->AddComponent<Recorder>();
  // Contact events arrive at a disabled listener too, and both the body's object and the
  // collider's own object hear them.
  ofBoard->SetEnabled(false);
  const auto ball = Ball({0, 0.45f});
  const auto ofBall = ball->GetObject().AddComponent<Recorder>();
  Steps(20);
  EXPECT_THAT(ofBall->Take(), ElementsAre("hit Shelf"));
  EXPECT_THAT(ofBody->Take(), ElementsAre("hit Ball"));
  EXPECT_THAT(ofBoard->Take(), ElementsAre("hit Ball"));

  // New shapes and a change of body type may make the solver drop its contacts and find them
  // again. None of that may show: the six steps give six stays and no enter or exit.
  ofBall->stays = 0;
  Find<Transform>("Board")->SetLocalScale({2, 1, 1});
  Steps(2);
  ball->SetType(BodyType::fixed);
  Steps(2);
  ball->SetType(BodyType::dynamic);
  Steps(2);
  EXPECT_THAT(ofBall->Take(), IsEmpty());
  EXPECT_EQ(ofBall->stays, 6);

  ball->AddImpulse({0, 5});
  Steps(5);
  EXPECT_THAT(ofBall->Take(), ElementsAre("part Shelf"));
}

TEST_F(PhysicsTest, TriggersMeetStaticBodiesAndExitOnlyWhileBothExist) {
  Build(R"({"children": [{"name": "A", "CircleCollider": {"isTrigger": true}},
                         {"name": "B", "position": [3, 0], "CircleCollider": {"isTrigger": true}}]})");
  // Neither trigger has a body and this one starts static, so they are pairs that a solver would
  // usually ignore. Without gravity it also stays in place once it is dynamic.
  const auto tip =
      Body(R"({"RigidBody": {"type": "static", "gravityScale": 0}, "CircleCollider": {}})");
  const auto recorder = tip->GetObject().AddComponent<Recorder>();
  Steps(2);
  tip->SetType(BodyType::dynamic);
  Steps(2);
  EXPECT_THAT(recorder->Take(), ElementsAre("enter A"));

  tip->SetPosition({3, 0});
  tip->SetType(BodyType::fixed);
  Steps(2);
  // Deactivating leaves the object in existence, so an exit is reported; destroying "A" further
  // down gives none.
  Scenes::FindObject("B")->SetActive(false);
  Steps(2);
  EXPECT_THAT(recorder->Take(), ElementsAre("exit A", "enter B", "exit B"));

  tip->SetPosition({0, 0});
  Steps(2);
  Scenes::FindObject("A")->Destroy();
  RunFrames(5);
  EXPECT_THAT(recorder->Take(), ElementsAre("enter A"));
}

TEST_F(PhysicsTest, AFastBallMissesNoThinThingButPassesLayersThatItDoesNotMeet) {
  Build(R"({"position": [0, 4], "layer": "Fence", "BoxCollider": {"size": [100, 1]}})");
  Build(
      R"({"name": "Gate", "position": [0, 2], "BoxCollider": {"size": [100, 0.01], "isTrigger": true}})");
  Build(R"({"name": "Wire", "EdgeCollider": {"points": [[-50, 0], [50, 0]]}})");
  for (int i = 0; i < 20; ++i) {
    // A ball covers 0.6 in a step, far more than the gate's thickness of 0.01. Twenty starting
    // heights 0.03 apart span one step's travel, so the crossings fall at different moments within
    // a step. The balls are 2 apart and do not meet one another.
    const auto ball = Ball({i * 2 - 20, 6 + i * 0.03f}, {0, -30});
    const auto recorder = ball->GetObject().AddComponent<Recorder>();
    Steps(11);
    // The ball may bounce or leave the gate again within these steps, so further events are
    // allowed.
    EXPECT_THAT(recorder->Take(), testing::IsSupersetOf({"enter Gate", "hit Wire"}));
    EXPECT_GT(ball->Position().y, 0.35f);
  }
}

// In 100 steps the ball rolls about 20 units over some 80 seams. A seam that caught it would show
// as a jump in its vertical speed.
TEST_F(PhysicsTest, ABallRollsOverSeamsAsOverOnePiece) {
  std::vector<PolygonCollider::Outline> tiles;
  for (float x = -1; x < 30; x += 0.25f)
    tiles.push_back({{x, 0}, {x + 0.25f, 0}, {x + 0.25f, -1}, {x, -1}});
  Scenes::CreateObject("Tiles")->AddComponent<PolygonCollider>()->SetPaths(tiles);
  const auto ball = Ball({0, 0.395f}, {10, 0});
  ball->angularDamping = 0;
  // Rolling without slipping needs a spin of speed divided by radius, here 25 radians a second,
  // negative because a body rolling to the right turns clockwise. Friction then has nothing to
  // correct, and the speed should stay at 10.
  ball->SetAngularVelocity(-10 / 0.4f * degreesPerRadian);
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    ASSERT_LT(std::abs(ball->Velocity().y), 0.05f) << "at " << ball->Position().x;
  }
  EXPECT_NEAR(ball->Velocity().x, 10, 0.2f);
}

// Feeds random outlines to the polygon collider from a fixed seed, so a failing round can be
// repeated. Grid and reach are picked by different digits of the round in base 3, which goes
// through all nine pairs: round 4 takes 0.01 and 5.
TEST_F(PhysicsTest, NoPathAbortsAndEveryPathIsSolid) {
  Random random(1);
  const auto shape = Scenes::CreateObject("Scribble")->AddComponent<PolygonCollider>();
  const auto body = shape->GetObject().AddComponent<RigidBody>();
  Floor();
  for (int round = 0; round < 1500; ++round) {
    // On a coarse grid, points repeat and line up.
    const float grid = std::array{1.f, 0.01f, 0.0007f}[round % 3];
    const int reach = std::array{2, 5, 200}[round / 3 % 3];
    PolygonCollider::Outline path(random.Range(0, 25));
    for (Vec2& point : path) point = Vec2(random.Range(0, reach), random.Range(0, reach)) * grid;
    // The second path has coordinates that are not finite or are huge. It must neither abort nor
    // spoil the good path beside it.
    shape->SetPaths({path, {{NAN, 0}, {1, INFINITY}, {1e30f, 0}}});
    body->SetPosition({0, 0});
    body->GetTransform().SetRotation(0);
    // Larger shapes must have something solid within 0.02 of each corner given. Narrow ones may
    // collapse, and for them it is enough that nothing aborts.
    if (shape->Bounds().Size().x > 0.1f) {
      for (const Vec2 point : path)
        ASSERT_THAT(Physics::OverlapCircle(point, 0.02f), testing::Contains(shape.Get())) << round;
    }
    Steps(2);
  }
  body->GetTransform().SetLocalScale(Vec3(0));
  Steps(2);
}

TEST_F(PhysicsTest, AMovedDynamicBodyArrivesSlidesAndStopsWithoutPushing) {
  Floor();
  Build(R"({"position": [5, 0], "EdgeCollider": {"points": [[0, 0], [0, 20]]}})");
  const auto crate = Body(R"({"position": [-8, 0.5], "RigidBody": {}, "BoxCollider": {}})");
  const auto bar = HeldBar();

  // With nothing in the way, a single step has to reach the target exactly, however far it is.
  Hold(*bar, {-3, 9}, 1);
  EXPECT_EQ(bar->Position(), Vec2(-3, 9));
  // The target is below the floor. The bar stops on top, at half its height plus the small gap:
  // 0.25 + 0.02 = 0.27.
  Hold(*bar, {1, -20});
  EXPECT_LT(glm::distance(bar->Position(), Vec2(1, 0.27f)), 0.01f);
  // The bar slides along the floor to the wall at x = 5 and stops at 5 - 1 - 0.02 = 3.98. Asking
  // once more must not make it creep into the corner.
  Hold(*bar, {25, -20});
  const Vec2 cornered = bar->Position();
  EXPECT_LT(glm::distance(cornered, Vec2(3.98f, 0.27f)), 0.01f);
  Hold(*bar, {25, -20}, 1);
  EXPECT_LT(glm::distance(bar->Position(), cornered), 0.001f);
  // The crate's right side is at -7.5, so a bar of half width 1 stops at -6.5. The crate must stay
  // where it is, although it is dynamic and could be pushed.
  Hold(*bar, {-20, 0.3f}, 20);
  EXPECT_NEAR(bar->Position().x, -6.5f, 0.05f);
  EXPECT_NEAR(crate->Position().x, -8, 0.05f);
}

TEST_F(PhysicsTest, AFrozenAxisKeepsABodyOnItsLine) {
  Build(R"({"position": [4, 2], "rotation": 30, "BoxCollider": {"size": [4, 0.4]}})");
  const auto bar = HeldBar("freezeYAndRotation");
  // The height asked for is ignored, and the slope must not lift the bar either. The free steps
  // afterwards check that contact and gravity leave the frozen axis alone, down to an exact 2.
  Hold(*bar, {10, 7}, 20);
  Steps(20);
  EXPECT_EQ(bar->Position().y, 2);
  EXPECT_NEAR(bar->Position().x, 2.3f, 0.2f);
}

TEST_F(PhysicsTest, AKinematicBodyArrivesAndCarriesWhatLiesOnIt) {
  const auto lift = Body(
      R"({"rotation": 350, "RigidBody": {"type": "kinematic"}, "BoxCollider": {"size": [4, 1]}})");
  const auto ball = Ball({-1.5f, 1.2f});
  Steps(3);
  // From 350 to 5 the short way is 15 degrees counterclockwise, which lowers the end under the
  // ball. The long way round would throw the ball up, hence the limit on its speed.
  lift->MoveRotation(5);
  Steps(1);
  EXPECT_FLOAT_EQ(lift->Rotation(), 5);
  EXPECT_LT(glm::length(ball->Velocity()), 3);

  lift->MoveRotation(0);
  ball->SetPosition({0, 0.92f});
  ball->SetVelocity(Vec2(0));
  // The lift rises 0.04 a step to y = 2. The ball on it should end at 2 + 0.5 + 0.4 = 2.9, carried
  // and not thrown.
  for (int i = 1; i <= 50; ++i) Hold(*lift, {0, i * 0.04f}, 1);
  EXPECT_NEAR(ball->Position().y, 2.9f, 0.05f);
  // After a long jump in one step, no speed may be left over to carry the lift past its target.
  Hold(*lift, {15, 0}, 1);
  Steps(5);
  EXPECT_EQ(lift->Position(), Vec2(15, 0));
}

TEST_F(PhysicsTest, APlankHoldsFrozenSwingsOnAHingeAndFallsWithout) {
  Build(R"({"children": [
      {"name": "Screw", "position": [-2, 0], "RigidBody": {"type": "static"}, "CircleCollider": {"radius": 0.2}},
      {"name": "Plank", "RigidBody": {"constraints": "freezeAll", "angularDamping": 6},
       "BoxCollider": {"size": [5, 0.8], "cornerRadius": 0.4},
       "HingeJoint": {"connectedBody": "Screw", "anchor": [-2, 0], "autoConnectedAnchor": false}}]})");
  const auto plank = Find<RigidBody>("Plank");
  Steps(50);
  EXPECT_EQ(plank->Position(), Vec2(0));
  // Once free, the plank swings about its anchor, which is 2 from its centre, and damping brings
  // it to rest hanging straight down: the centre at (-2, -2), the angle 270 and not -90.
  plank->SetConstraints(Constraints::none);
  Steps(500);
  EXPECT_LT(glm::distance(plank->Position(), Vec2(-2, -2)), 0.05f);
  EXPECT_NEAR(plank->Rotation(), 270, 1);
  Find<HingeJoint>("Plank")->SetEnabled(false);
  // The screw lies inside the plank, so its collider has to go as well, or it could hold the plank
  // up.
  Find<Collider>("Screw")->SetEnabled(false);
  Steps(50);
  EXPECT_LT(plank->Position().y, -10);
}

TEST_F(PhysicsTest, FramesShowEvenMotionAndLeaveWhatTheGameSets) {
  const auto ball = Ball({0, 0}, {6, 0});
  ball->gravityScale = 0;
  Transform& transform = ball->GetTransform();
  RunFrames(3);
  for (int i = 0; i < 12; ++i) {
    const float before = transform.Position().x;
    // Turning the body from outside on each frame must not disturb the smooth movement: 6 units a
    // second over frames of a sixtieth give 0.1 a frame.
    transform.SetRotation(i * 10);
    RunFrames();
    EXPECT_NEAR(transform.Position().x - before, 0.1f, 0.001f);
  }
  EXPECT_NEAR(ball->Rotation(), 110, 0.01f);
  // A position set by the game must reach the body, and smoothing must not pull it back.
  transform.SetPosition(Vec2(0, 5));
  RunFrames(3);
  EXPECT_EQ(ball->Position().y, 5);

  const Vec2 simulated = ball->Position();
  ball->SetType(BodyType::fixed);
  RunFrames(3);
  // What is shown may lie between two simulated positions. When the body stops being dynamic, the
  // transform has to settle on the simulated one.
  EXPECT_EQ(Vec2(transform.Position()), simulated);
}

TEST_F(PhysicsTest, ManualModeAdvancesOnlyWhenStepped) {
  Physics::SetSimulationMode(SimulationMode::manual);
  const auto ball = Ball({0, 0});
  RunFrames(10);
  EXPECT_EQ(ball->Position().y, 0);
  Steps(1);
  EXPECT_LT(ball->Position().y, 0);
}

// Plays the same scene after different numbers of frames and compares the end positions exactly,
// without tolerance. Raising the loaded event marks a new start, after which nothing from the
// earlier frames, such as time left over from a step, may show. Tiny differences would grow,
// because the balls fall in a pile and hit each other.
TEST_F(PhysicsTest, ASceneRunsTheSameWhateverCameBefore) {
  const auto play = [](int framesBefore) {
    RunFrames(framesBefore);
    Scenes::OnLoaded().Raise();
    std::vector<Ref<SceneObject>> objects{Floor()};
    for (int i = 0; i < 12; ++i) objects.push_back(Ball({i % 3 * 0.3f, 1 + i})->GetObject());
    RunFrames(200);
    std::vector<Vec2> ends;
    for (const auto& object : objects) {
      ends.push_back(object->GetTransform().Position());
      // Clears the scene, so the next round does not start with these objects in it.
      object->Destroy();
    }
    return ends;
  };
  const std::vector<Vec2> first = play(0);
  for (const int framesBefore : {1, 2, 5}) EXPECT_EQ(play(framesBefore), first);
}

TEST_F(PhysicsTest, NoNumberThatABodyIsGivenAbortsOrLosesIt) {
  Floor();
  const Action<RigidBody&, float> abuses[] = {
      [](RigidBody& body, float bad) { body.mass = bad; },
      [](RigidBody& body, float bad) { body.gravityScale = bad; },
      [](RigidBody& body, float bad) { body.linearDamping = body.angularDamping = bad; },
      [](RigidBody& body, float bad) { body.AddForce(Vec2(bad)); },
      [](RigidBody& body, float bad) { body.SetVelocity(Vec2(bad)); },
      [](RigidBody& body, float bad) { body.SetAngularVelocity(bad); },
      [](RigidBody& body, float bad) { body.MoveRotation(bad); },
  };
  for (const auto& abuse : abuses) {
    // The last value is -50. As a damping over a step of 0.02 it makes 1 + 0.02 * -50 exactly
    // zero, which a solver dividing by that sum must survive.
    for (const float bad : {NAN, INFINITY, 1e9f, -1 / 0.02f}) {
      const auto ball = Ball({0, 0.4f});
      abuse(*ball, bad);
      RunFrames(10);
      // The sum is finite only if both numbers are: infinities of opposite sign add up to NaN,
      // which fails as well.
      EXPECT_TRUE(std::isfinite(ball->Position().y + ball->Rotation()))
          << "abuse " << &abuse - abuses << " with " << bad;
      ball->GetObject().Destroy();
    }
  }
}

}  // namespace
