/*
 * Drags the tips of a rope between peg holes and checks where they end, which holes they report,
 * and where the band stops balls. The constructor lays out one level for all the tests, with a
 * rope from A to B, a free hole and one covered by a peg. Its listener records each hole that the
 * first tip is plugged into.
 */
#include "gameplay/mechanic_test.h"
#include "gameplay/ropes/rope_tip.h"
#include "support/sounds.h"

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class Ropes : public MechanicTest {
 protected:
  Ropes() {
    StartWith({Named("A", "PegHole", {-4, -3}), Named("B", "PegHole", {2, 0}),
               Named("Free", "PegHole", {-4, 0}), Named("Covered", "PegHole", {0, -4}),
               Named("Cover", "Peg", {0.8f, -4}), Piece("Rope", {}, R"("from": "A", "to": "B")")});
    Find<RopeTip>("Tip1")->OnHoleChanged.AddListener(
        [this](Ref<RopeHole> hole) { pluggedInto.push_back(hole->GetObject().Name()); });
  }

  std::vector<std::string> pluggedInto;
};

TEST_F(Ropes, ATipPlugsIntoAFreeHoleAndFreesItsOwn) {
  EXPECT_FALSE(StopsFastBalls({-2, 0}));
  // Let go a little off the hole's centre, so the exact position afterwards shows that the tip was
  // drawn in.
  Play("drag -4 -3 -3.5 0.4");
  EXPECT_THAT(PlaceOf("Tip1"), IsAt(-4, 0));
  EXPECT_THAT(pluggedInto, ElementsAre("Free"));
  EXPECT_THAT(PlayingClips(), Contains(StartsWith("link_")));
  EXPECT_TRUE(StopsFastBalls({-3.9f, 0}));
  // The band now runs level from -4 to 2, and is solid close to both tips but not beyond them.
  EXPECT_TRUE(StopsFastBalls({1.9f, 0}));
  EXPECT_FALSE(StopsFastBalls({2.7f, 0}));

  // A is free again only because the first tip has left it.
  Play("drag 2 0 -4 -3");
  EXPECT_THAT(PlaceOf("Tip2"), IsAt(-4, -3));
}

TEST_F(Ropes, AnywhereElseATipSpringsBack) {
  const struct {
    const char* where;
    const char* moves;
  } cases[] = {
      {"over nothing", "move -1 3 0.2"},
      {"over its own hole", "move -2 -3 0.2\nmove -4 -3.2 0.2"},
      {"over the other tip", "move 2 0 0.2"},
      {"over a covered hole", "move -0.2 -4 0.2"},
      {"beyond a free hole", "move -4 0 0.2\nmove -4 2 0.2"},
  };
  for (const auto& [where, moves] : cases) {
    SCOPED_TRACE(where);
    // The wait at the start lets the tip from the round before finish springing back to where the
    // press expects it.
    Play(fmt::format("wait 1\npress -4 -3\n{}\nwait 0.1\nrelease", moves));
    EXPECT_THAT(PlaceOf("Tip1"), IsAt(-4, -3));
    EXPECT_THAT(PlayingClips(), Contains("unlink"));
  }
  // Returning home is not a change of hole, so no round may have raised the event.
  EXPECT_THAT(pluggedInto, ElementsAre());
}

TEST_F(Ropes, AHoleThatIsCoveredUnderATipIsStillForgotten) {
  Play("press -4 -3\nmove -3.6 0 0.2\nwait 0.1");
  // The hole is covered while the tip hovers over it; the tip must still forget it on moving away
  // and not plug in there on release.
  Find<Transform>("Cover")->SetPosition(Vec2(-4.8f, 0));
  Play("move 0 4 0.2\nwait 0.1\nrelease");
  EXPECT_THAT(PlaceOf("Tip1"), IsAt(-4, -3));
}

TEST_F(Ropes, TheBandNeverHindersATipButAnObstacleDoes) {
  // This rope lies across the way from A to the free hole, at a height of -1.5.
  Instantiate(Json::Parse(Piece("Rope", {}, R"("from": "Across1", "to": "Across2")",
                                R"("children": [)" + Named("Across1", "PegHole", {-6, -1.5f}) +
                                    "," + Named("Across2", "PegHole", {-2, -1.5f}) + "]")));
  Play("wait 0.1\ndrag -4 -3 -4 0");
  EXPECT_THAT(pluggedInto, ElementsAre("Free"));

  // The peg at 0.8 blocks the way. Seven units in 0.05 seconds would carry the tip past it if only
  // the end of the move were checked.
  Play("press -4 0\nmove -4 -4 0.2\nwait 0.1\nmove 3 -4 0.05\nwait 0.1");
  EXPECT_LT(PlaceOf("Tip1").x, 0.1f);
}

}  // namespace
