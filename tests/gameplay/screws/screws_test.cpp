#include "gameplay/mechanic_test.h"
#include "gameplay/screws/screw_hole.h"
#include "gameplay/screws/screw_manager.h"
#include "support/sounds.h"

using testing::Contains;

namespace {

/// A plank on A and B, which hides the hole H; E and F are empty holes in the open.
class Screws : public MechanicTest {
 protected:
  void Start(std::vector<std::string> more = {}) {
    more.insert(more.end(),
                {Piece("ScrewBoard", {}), Named("A", "ScrewHole", {-2, 2}),
                 Named("B", "ScrewHole", {2, 2}), Empty("E", {-2, 5}), Empty("F", {2, 5}),
                 Empty("H", {0, 2}), Piece("Plank", {}, R"("holes": ["A", "B"])")});
    StartWith(more);
    plank = Find<RigidBody>("Plank");
  }

  static std::string Empty(std::string_view name, Vec2 position) {
    return Named(name, "ScrewHole", position, R"("screw": false)");
  }

  void TapHoles(std::string_view names) {
    for (const char name : names) Game().Tap(PlaceOf({&name, 1}));
  }

  /// The holes with a screw, the lifted one followed by a star.
  static std::string Screwed() {
    std::string list;
    for (const char* name : {"A", "B", "E", "F", "H"}) {
      const Ref<ScrewHole> hole = Find<ScrewHole>(name);
      if (hole->HasScrew()) list += name;
      if (hole == ScrewManager::instance->selectedScrewHole) list += '*';
    }
    return list;
  }

  Ref<RigidBody> plank;
};

TEST_F(Screws, FollowTheTaps) {
  Start();
  const struct {
    const char* tap;
    const char* screwed;
    const char* sound;
  } steps[] = {
      {"E", "AB", nullptr},    {"A", "A*B", "screw_out"}, {"A", "AB", "screw_in"},
      {"A", "A*B", nullptr},   {"B", "AB*", "screw_out"}, {"H", "AB*", nullptr},
      {"E", "AE", "screw_in"}, {"EH", "AH", nullptr},
  };
  for (const auto& [tap, screwed, sound] : steps) {
    TapHoles(tap);
    EXPECT_EQ(Screwed(), screwed) << tap;
    if (sound) {
      EXPECT_THAT(PlayingClips(), Contains(sound)) << tap;
    }
    Game().Wait(1);
  }
}

TEST_F(Screws, IgnoreTapsWhileABallIsInPlay) {
  Start();
  PutBallInPlay();
  TapHoles("A");
  EXPECT_EQ(Screwed(), "AB");
}

TEST_F(Screws, APlankIsHeldByTwoSwingsOnOneAndFallsClearWithNone) {
  Start({Piece("Bar", {-2, -4})});
  TapHoles("B");
  EXPECT_TRUE(StopsFastBalls({1, 2}));
  EXPECT_THAT(plank->Position(), IsAt(0, 2));

  TapHoles("E");
  Game().Wait(2);
  EXPECT_THAT(plank->Position(), IsAt(-2, 0));
  TapHoles("EB");  // The plank has swung away, so this screw holds nothing.
  TapHoles("AF");
  Game().Wait(1.5);
  EXPECT_FALSE(plank->GetObject().IsActive());
}

TEST_F(Screws, AScrewHoldsAgainWhereThePlankHasStayed) {
  Start({Piece("Peg", {1, 1.2f})});
  TapHoles("BE");
  Game().Wait(1);
  EXPECT_TRUE(StopsFastBalls({0, 2}));
  TapHoles("EB");
  Scenes::FindObject("Peg")->Destroy();
  Game().Wait(1);
  EXPECT_THAT(plank->Position(), IsAt(0, 2));
}

TEST_F(Screws, OnlyTheFirstThingOverAHoleDecidesItsTap) {
  // This plank comes before the one on A and B. It has its own hole at H, but hides B.
  Start({Named("C", "ScrewHole", {4, 2}), Piece("Plank", {}, R"("holes": ["H", "C"])")});
  TapHoles("AB");
  EXPECT_EQ(Screwed(), "A*B");
  TapHoles("H");
  EXPECT_EQ(Screwed(), "BH");
}

TEST_F(Screws, AScrewCatchesASwingingPlank) {
  Start({Empty("C", {0, 0})});
  TapHoles("BC");
  Game().Wait(1.5);
  EXPECT_NEAR(std::remainder(plank->Rotation(), 360), -30, 1);
  EXPECT_NEAR(plank->AngularVelocity(), 0, 0.5);
}

}  // namespace
