/*
 * Plays the levels 1, 16, 25 and 31 by simulated touches and checks that the dispenser gives no
 * ball until the lesson's steps are done, and gives one afterwards. IsTeaching tells whether a
 * lesson still runs, PointsAt where its finger leads, and Drops tries to launch. The lessons table
 * holds the moves that finish each level. The last two tests first upset a level, by random
 * touches or by boosters, and then play those moves to show that the lesson can still be finished.
 */
#include <ranges>

#include "data/player/user.h"
#include "gameplay/mechanic_test.h"
#include "gameplay/ropes/rope_tip.h"
#include "gameplay/screws/screw_hole.h"
#include "platform/core/random.h"
#include "platform/input/hit_test.h"
#include "ui/popups/popup_manager.h"

namespace {

class Tutorials : public MechanicTest {
 protected:
  void Open(int level) { Play(fmt::format("level {}\nwait 0.2", level)); }

  // The finger and the caption must come and go together. Every call checks this too, so a
  // mismatch fails whichever test happens to ask.
  static bool IsTeaching() {
    const bool hasFinger = static_cast<bool>(Scenes::FindObject("Finger"));
    EXPECT_EQ(static_cast<bool>(Scenes::FindObject("Caption")), hasFinger);
    return hasFinger;
  }

  // This acts as well as asks: it taps the dispenser, so once it returns true a ball is in play.
  // Where the chalk would take a touch on the head, the tap goes to the pipe 2.8 units above.
  bool Drops() {
    const Vec2 head = PlaceOf("Dispenser"), pipe = head + Vec2(0, 2.8f);
    const bool isUnderChalk = HitTest(head).receiver == Scenes::FindObject("Chalk");
    Game().Tap(isUnderChalk ? pipe : head);
    return !Scenes::FindAll<Ball>().empty();
  }

  void TapOn(std::string_view name) { Game().Tap(PlaceOf(name)); }
  void DragTo(std::string_view name, Vec2 place) { Game().Drag(PlaceOf(name), place, 0.3); }

  /// Whether the finger comes to that object within two rounds of its gesture.
  bool PointsAt(std::string_view name) {
    // Both places are read anew at each check, because the finger keeps moving.
    const auto isThere = [&] { return glm::distance(PlaceOf("Finger"), PlaceOf(name)) < 0.01f; };
    return Game().WaitUntil(isThere, 5);
  }

  /// Taps and drags all over the field, mostly from one of those objects.
  void Fumble(Random& random, const std::vector<std::string>& names) {
    // The unit circle is stretched into an ellipse around (0, 1), which reaches x from -6.5 to 6.5
    // and y from -7 to 9.
    const auto anywhere = [&] { return Vec2(0, 1) + random.InsideUnitCircle() * Vec2(6.5f, 8); };
    // The upper bound is exclusive, as the index below needs, so this makes one to nine moves. It
    // stops early once the lesson is over.
    for (int moves = random.Range(1, 10); moves > 0 && IsTeaching(); --moves) {
      const std::string& name = names[random.Range(0, static_cast<int>(names.size()))];
      const Vec2 from = random.Value() < 0.8f ? PlaceOf(name) : anywhere();
      Game().Press(from + random.InsideUnitCircle() * 0.4f);
      if (random.Value() < 0.6f) Game().Move(anywhere(), random.Range(0.f, 0.3f));
      // A fifth of the touches end under a popup. Of the rest another fifth, 16% of all, end
      // during a pause, and 64% end plainly.
      if (random.Value() < 0.2f) {
        ReleaseUnderAPopup();
      } else {
        Play(random.Value() < 0.2f ? "pause\nrelease\nwait 1\nresume" : "release");
      }
      Game().Frame();
    }
  }

  void Use(Booster booster) {
    User::cur().SetBoosterAmount(booster, 1);
    Play(fmt::format("wait 0.1\nclick {}Button\nwait 0.1", NameOf(booster)));
  }

  /// Takes the new block wherever it can be taken hold of, a few times if need be.
  void DragBlockTo(Vec2 place) {
    // A grip that would hit something else is skipped, so no other piece is dragged by mistake.
    // The grip is added to the destination as well, which brings the block's own position, not the
    // held point, to the place. Once it is there, further grips drag it onto the spot where it
    // already lies.
    const Ref<SceneObject> block = Scenes::FindObject("NewBlock");
    for (const Vec2 grip : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 from = PlaceOf("NewBlock") + grip;
      if (HitTest(from).receiver == block) Game().Drag(from, place + grip, 0.3);
    }
  }

  // The things are names of objects that the random touches start from and that the new block is
  // tapped onto.
  struct Lesson {
    int level;
    std::vector<std::string> things;
    Vec2 clearing;  // Out of the lesson's way.
    std::function<void()> follow;
  };
  // The moves look up positions when they run, not when this table is built, since no level is
  // open at that time.
  const std::vector<Lesson> lessons = {
      {1,
       {"FreeBar", "Dispenser"},
       {},
       [this] {
         DragTo("FreeBar", {0, 1});
         DragTo("FreeBar", PlaceOf("InitialTutorial"));
         // This lesson ends with the tap on the dispenser itself, so a ball is already in play
         // when Drops is asked afterwards.
         TapOn("Dispenser");
       }},
      {16,
       {"Tip1", "Tip2", "Upper", "Dispenser"},
       {3, 3},
       [this] { DragTo("Tip1", PlaceOf("Upper")); }},
      {25,
       {"Chalk", "Dispenser"},
       {3, 5},
       [this] {
         DragTo("Chalk", {3, -3});
       }},
      {31,
       {"LeftHole", "MidHole", "RightHole", "FreeBar", "Dispenser"},
       {-3, 1},
       [this] {
         // This also works if the screw is already lifted, since during the lesson a second tap
         // does not put it back.
         TapOn("MidHole");
         TapOn("LeftHole");
       }},
  };
};

TEST_F(Tutorials, TheFirstLeadsFromTheBarToTheDispenser) {
  Open(1);
  EXPECT_TRUE(PointsAt("InitialTutorial") && PointsAt("FreeBar"));
  DragTo("FreeBar", {0, 2});
  EXPECT_FALSE(Drops());

  const Vec2 target = PlaceOf("InitialTutorial");
  // After these two drags the bar must lie exactly on its mark: neither letting go 2 units to the
  // left nor pulling it towards (3, 3) may leave it elsewhere.
  DragTo("FreeBar", target + Vec2(-2, 0));
  DragTo("FreeBar", {3, 3});
  EXPECT_THAT(PlaceOf("FreeBar"), IsAt(target.x, target.y));
  EXPECT_TRUE(IsTeaching() && PointsAt("Dispenser"));
  EXPECT_TRUE(Drops());
  EXPECT_FALSE(IsTeaching());
}

TEST_F(Tutorials, TheRopeMustReachItsHole) {
  Open(16);
  EXPECT_TRUE(PointsAt("Upper") && PointsAt("Lower"));
  // The wrong tip is refused by the hole while the lesson runs. Below, the right tip in the same
  // hole ends the lesson, and then the second tip is free to go in as well.
  DragTo("Tip2", PlaceOf("Upper"));
  EXPECT_FALSE(Find<RopeHole>("Upper")->tipIn);
  EXPECT_FALSE(Drops());

  DragTo("Tip1", PlaceOf("Upper"));
  EXPECT_FALSE(IsTeaching());
  DragTo("Tip2", PlaceOf("Lower"));
  EXPECT_TRUE(Find<RopeHole>("Lower")->tipIn);
  EXPECT_TRUE(Drops());
}

TEST_F(Tutorials, TheChalkMustDrawMoreThanThreeUnits) {
  Open(25);
  EXPECT_TRUE(PointsAt("End") && PointsAt("Chalk"));
  DragTo("Chalk", PlaceOf("Chalk") + Vec2(2.9f, 0));
  EXPECT_FALSE(Drops());

  // The strokes add up: 2.9 was too little, and 0.6 more makes 3.5. The reset that follows must
  // not bring the lesson back.
  DragTo("Chalk", PlaceOf("Chalk") + Vec2(0.6f, 0));
  Play("click resetButton");
  EXPECT_FALSE(IsTeaching());
  EXPECT_TRUE(Drops());
}

TEST_F(Tutorials, OnlyTheScrewAndThenTheHoleAnswer) {
  Open(31);
  const Vec2 bar = PlaceOf("FreeBar");
  DragTo("FreeBar", {0, 0});
  EXPECT_EQ(PlaceOf("FreeBar"), bar);
  TapOn("RightHole");
  EXPECT_TRUE(PointsAt("MidHole"));

  // The second tap on the hole would normally put the screw back, and the right hole is not the
  // one being taught. Both must be ignored, so the finger still points at the left hole.
  for (const char* hole : {"MidHole", "MidHole", "RightHole"}) TapOn(hole);
  EXPECT_TRUE(PointsAt("LeftHole"));
  EXPECT_FALSE(Drops());

  TapOn("LeftHole");
  EXPECT_FALSE(Find<ScrewHole>("MidHole")->HasScrew());
  EXPECT_FALSE(IsTeaching());
  EXPECT_TRUE(Drops());
}

TEST_F(Tutorials, TheFirstBarStaysOnItsMarkIfItArrivesAsAPopupOpens) {
  Open(1);
  const Vec2 target = PlaceOf("InitialTutorial");
  Game().Press(PlaceOf("FreeBar"));
  Game().Move(target, 0);
  {
    // Input is blocked for as long as this object lives, so the release falls within the block and
    // the tap in Drops comes after it.
    const PopupManager::BlockInput blocked;
    Play("wait 0.1\nrelease");
  }
  ASSERT_TRUE(Drops());
  Play("settle\nwait 2");
  EXPECT_THAT(PlaceOf("FreeBar"), IsAt(target.x, target.y));
  EXPECT_THAT(Popups(), testing::ElementsAre("WinPopup"));
}

TEST_F(Tutorials, AClumsyPlayerCanAlwaysFinishByFollowingTheFinger) {
  // The fixed seed repeats the same touches on each run, so a failing attempt named by the trace
  // can be played again.
  Random random(3);
  for (const Lesson& lesson : lessons) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      SCOPED_TRACE(fmt::format("level {}, attempt {}", lesson.level, attempt));
      Open(lesson.level);
      Fumble(random, lesson.things);
      // The random touches may have finished the lesson already, and then its moves are not
      // needed.
      if (IsTeaching()) lesson.follow();
      ASSERT_FALSE(IsTeaching());
      ASSERT_TRUE(Drops());
    }
  }
}

TEST_F(Tutorials, NoUseOfTheBoostersStrandsThePlayer) {
  Random random(5);
  // They are all still locked in the first level.
  for (const Lesson& lesson : lessons | std::views::drop(1)) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      SCOPED_TRACE(fmt::format("level {}, attempt {}", lesson.level, attempt));
      Open(lesson.level);
      Use(Booster::extraBall);
      Play("click button\nwait 1");
      Use(Booster::tubeEnlarger);
      TapOn("Tube");
      Use(Booster::newBlock);
      // The attempts take the things in turn: with four of them, attempt 5 picks index 1. The new
      // block lands up to 1.2 units from that thing, possibly in the lesson's way, and is then
      // dragged to the clearing.
      Game().Tap(PlaceOf(lesson.things[attempt % lesson.things.size()]) +
                 random.InsideUnitCircle() * 1.2f);
      Play("wait 0.4");
      DragBlockTo(lesson.clearing);
      lesson.follow();
      ASSERT_FALSE(IsTeaching());
      ASSERT_TRUE(Drops());
    }
  }
}

}  // namespace
