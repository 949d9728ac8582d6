/*
 * Builds movable pieces outside any level, drags them with a simulated pointer, and checks where
 * they come to rest and whether their bodies are locked again. A drag is a press, a move with a
 * few frames to follow it, and a release. Tests that need permission to be refused add a
 * GameplayManager and switch its popup count; the others run without one.
 */
#include "foundation/utils/values.h"
#include "gameplay/level/gameplay_manager.h"
#include "gameplay/movers/free_move_force.h"
#include "gameplay/piece_test.h"

namespace {

class MoversTest : public PieceTest {
 protected:
  static void MoveTo(Vec2 point) {
    Pointer::Move(point);
    // The piece follows over several frames; with a release straight after the move it could fall
    // short of the pointer.
    RunFrames(4);
  }

  static void DragTo(Vec2 from, Vec2 to) {
    Pointer::Press(from);
    MoveTo(to);
    Pointer::Release();
  }

  /// A rule keeper that does nothing but answer.
  static void AddRuleKeeper() {
    const Ref<SceneObject> object = Scenes::CreateObject("Keeper");
    // Made inactive before the component is added, so the manager's own start-up does not run and
    // the instance has to be set by hand.
    object->SetActive(false);
    GameplayManager::instance = object->AddComponent<GameplayManager>();
  }
};

TEST_F(MoversTest, EachFollowsThePointerAsFarAsItsTrackAndSolidThingsAllow) {
  // A piece moves by the pointer's offset, not to the pointer: from (1, 0.6) to (-2, 4.6) gives
  // (-3, 4). A rail takes only the part along its slope, so (2, 0) at 45 degrees becomes (1, 1).
  // At 30 degrees (-9, -9) overshoots and is held at a travel of 2, which is (-1.732, -1).
  const struct {
    const char* piece;
    Vec2 from, to, end;
  } cases[] = {
      {R"("FreeBar")", {1, 0.6f}, {-2, 4.6f}, {-3, 4}},
      {R"("FreeBar")", {0, 0}, {20, 3}, {3.48f, 3}},
      {R"("FreeWedge")", {0, 0}, {-3, -5}, {-3, -5}},
      {R"("HorizontalSlider", "with": {"start": 1})", {1, 0}, {-0.5f, 5}, {-0.5f, 0}},
      {R"("HorizontalSlider")", {0, 0}, {-6, 0}, {-2, 0}},
      {R"("HorizontalSlider", "with": {"travel": 20})", {0, 0}, {9, 1}, {3.48f, 0}},
      {R"("VerticalSlider", "with": {"angle": 30})", {0, 0}, {3, 9}, {0, 2}},
      {R"("Rail", "with": {"slope": 45})", {0, 0}, {2, 0}, {1, 1}},
      {R"("Rail", "with": {"slope": 30})", {0, 0}, {-9, -9}, {-1.732f, -1}},
      {R"("Rail", "with": {"travel": 20})", {0, 0}, {9, 1}, {3.48f, 0}},
      {R"("Rail", "with": {"travel": 0})", {0, 0}, {3, 1}, {0, 0}},
  };
  // The wall's near face is at 5.1 - 0.1 = 5. It stands through all the cases and ends those with
  // x = 3.48.
  Build(R"({"position": [5.1, 0], "BoxCollider": {"size": [0.2, 40]}})");
  for (const auto& [piece, from, to, end] : cases) {
    SCOPED_TRACE(piece);
    const Ref<SceneObject> holder = Build(fmt::format(R"({{"template": {}}})", piece));
    RunFrames();
    DragTo(from, to);
    // Moved once more after the release, to show that the piece has let go of the pointer.
    MoveTo({0, 8});
    const auto body = Scenes::FindFirst<RigidBody>();
    EXPECT_EQ(body->Type(), BodyType::fixed);
    EXPECT_THAT(body->GetTransform().Position(), IsCloseTo(end));
    if (const auto gear = holder->FindDescendant("Gear")) {
      EXPECT_THAT(gear->GetTransform().Position(), IsCloseTo(end));
    }
    // The old piece must be gone before the next round, where FindFirst would otherwise be able to
    // return its body.
    holder->Destroy();
    RunFrames();
  }
}

TEST_F(MoversTest, TheRotatorTurnsByTheSweptAngleInSteps) {
  const auto bar = Place(R"({"template": "Rotator"})");
  // The sweep is rounded to the nearest 15 degrees and added to the rotation so far: 7 gives 0, 23
  // gives 30, 30 more makes 60, and -80 turns back by 75 to -15, read as 345.
  const struct {
    float from, to, rotation;
  } sweeps[] = {{0, 7, 0}, {90, 113, 30}, {170, 200, 60}, {0, -80, 345}};
  for (const auto& [from, to, rotation] : sweeps) {
    // The two ends lie at different distances from the centre, so only the angle may count.
    DragTo(Utils::DegreeToVector2(from) * 1.2f, Utils::DegreeToVector2(to) * 4.f);
    EXPECT_NEAR(bar->Rotation(), rotation, 0.001f);
    EXPECT_EQ(bar->Position(), Vec2(0));
  }
}

TEST_F(MoversTest, TheRotatorStopsAStepShortOfSolidThingsButLeavesWhatWasPutOnIt) {
  const auto bar = Place(R"({"template": "Rotator"})");
  Build(R"({"position": [0, 1.2], "CircleCollider": {"radius": 0.2}})");
  // This one touches the bar from the start and must not keep it from turning away.
  Build(R"({"position": [1.2, 0], "CircleCollider": {"radius": 0.2}})");
  // The bar touches either within 21 degrees of it.
  const struct { float turn, rotation; } sweeps[] = {{150, 60}, {15, 60}, {-60, 30}};
  // The first turn stops at 60, since 75 is within 21 degrees of the circle at 90, and 15 more
  // changes nothing. Turning back by 60 would end at 0, but 15 is too close to the circle at 0, so
  // the bar stops at 30.
  for (const auto& [turn, rotation] : sweeps) {
    DragTo({1, 0}, Utils::DegreeToVector2(turn));
    EXPECT_NEAR(bar->Rotation(), rotation, 0.001f) << turn;
  }
}

TEST_F(MoversTest, NoneStartsWhileTheLevelMayNotBeArranged) {
  AddRuleKeeper();
  for (const char* name : {"FreeBar", "HorizontalSlider", "VerticalSlider", "Rail", "Rotator"}) {
    const auto body = Place(fmt::format(R"({{"template": "{}"}})", name));
    // Forbidden only during the press: a drag refused at its start must not begin later, when
    // moving is allowed again.
    GameplayManager::openPopupCount = 1;
    Pointer::Press({1, 0});
    GameplayManager::openPopupCount = 0;
    MoveTo({2, 2});
    Pointer::Release();
    EXPECT_EQ(body->Position(), Vec2(0)) << name;
    EXPECT_EQ(body->Rotation(), 0) << name;
    // Taken out of the way, as the next piece is built at the same place.
    body->GetObject().SetActive(false);
  }
}

TEST_F(MoversTest, ARefusedReleaseHoldsThePieceUntilOneIsAccepted) {
  AddRuleKeeper();
  const auto body = Place(R"({"template": "FreeBar"})");
  Pointer::Press({0, 0});
  MoveTo({1, 1});
  // From here the piece ignores the pointer, so it stays at (1, 1) and not (3, 3). The refused
  // release leaves the body dynamic, and a second of simulation must not shift it.
  GameplayManager::openPopupCount = 1;
  MoveTo({3, 3});
  Pointer::Release();
  RunSeconds(1);
  EXPECT_EQ(body->Type(), BodyType::dynamic);
  EXPECT_THAT(body->Position(), IsCloseTo(Vec2(1, 1)));

  GameplayManager::openPopupCount = 0;
  Pointer::Tap({1, 1});
  EXPECT_EQ(body->Type(), BodyType::fixed);
}

TEST_F(MoversTest, AListenerCanPlaceAFreePieceAtItsReleaseAndLockIt) {
  const auto body = Place(R"({"template": "FreeBar"})");
  const auto mover = body->GetComponent<FreeMoveForce>();
  int ends = 0;
  // The listener runs before the body is locked, so a position set in it is the one that stays.
  // The depth of 9 is not taken over.
  mover->OnDragEnded.AddListener([&] {
    ++ends;
    EXPECT_EQ(body->Type(), BodyType::dynamic);
    mover->Move({-2, 5, 9});
  });
  Pointer::Press({0, 0});
  Pointer::Move({3, 3});
  Pointer::Move({4, 4});
  Pointer::Release();
  // The drag is already over, so this must not raise the event again; neither may the drag tried
  // on the disabled mover.
  mover->EndDrag();
  mover->SetEnabled(false);
  DragTo({-2, 5}, {0, 0});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(body->GetTransform().Position(), Vec3(-2, 5, 0));
}

TEST_F(MoversTest, AFreeMoverWithoutABodySaysSoAndStaysPut) {
  const auto object = Build(R"({"FreeMoveForce": {}, "BoxCollider": {}})");
  DragTo({0, 0}, {2, 2});
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("requires a 2D rigid body")));
  EXPECT_EQ(object->GetTransform().Position(), Vec3(0));
}

TEST_F(MoversTest, TheForceMoverPushesByThePointersOffset) {
  const auto body = Place(
      R"({"FreeObstacle": {"rb": "."}, "RigidBody": {"gravityScale": 0}, "BoxCollider": {}})");
  // With gravity off, the push alone sets the direction: (3, -4) has length 5, which gives (0.6,
  // -0.8).
  DragTo({0, 0}, {3, -4});
  EXPECT_THAT(DirectionOf(body->Velocity()), IsCloseTo(Vec2(0.6f, -0.8f)));
}

}  // namespace
