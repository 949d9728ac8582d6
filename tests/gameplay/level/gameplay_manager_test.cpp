/*
 * Plays small levels to their end and checks when GameplayManager declares a win or a loss, and
 * what it saves, resets or forbids on the way. Begin records both outcomes in one list, so a test
 * can tell that nothing has been decided yet, and that an outcome came just once.
 */
#include "gameplay/level/gameplay_manager.h"

#include "data/player/user.h"
#include "game_support/field_test.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "support/scope_guard.h"
#include "support/service_log.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LevelRules : public FieldTest {
 protected:
  // The listeners go on after the level has started, because they belong to the manager of that
  // level; a reload brings a new one.
  void Begin(const std::vector<std::string>& pieces) {
    StartWith(pieces);
    Level().OnWin.AddListener([this] { outcomes.push_back("win"); });
    Level().OnLose.AddListener([this] { outcomes.push_back("loss"); });
  }
  static GameplayManager& Level() { return *GameplayManager::instance; }

  std::vector<std::string> outcomes;
};

TEST_F(LevelRules, TheLastBallFillingTheLastTubeWinsAndIsSaved) {
  Begin({DispenserAt(-3, 0, 1), TubeAt(-3, 0), DispenserAt(3, 1, 1), TubeAt(3, 1)});
  // Both start above zero, so that the zero sum after the win shows they were reset.
  GameplayManager::consecutiveFails = Level().retries = 2;
  Drop(-3);
  Play("settle");
  EXPECT_THAT(outcomes, IsEmpty());

  Drop(3);
  Play("wait 2");
  EXPECT_THAT(outcomes, ElementsAre("win"));
  EXPECT_EQ(User::LoadUser().Level(), 2);
  EXPECT_THAT(SentEvents(), Contains(R"(c_CompleteLevel{"level":"0001"})"));
  EXPECT_EQ(GameplayManager::consecutiveFails + Level().retries, 0);
  EXPECT_FALSE(Level().canQuorvel());
}

TEST_F(LevelRules, ALossWaitsForTheLastBallInPlay) {
  // The blue ball rests on the block until it breaks, long after the only red one has fallen out.
  Begin({DispenserAt(-3, 0, 1), DispenserAt(3, 1, 5), Piece("Block", {3, 0}, R"("width": 4)"),
         TubeAt(0, 0)});
  // The ball on the block keeps the level undecided, though the red tube can no longer be filled.
  // While it lies there obstacles may not be moved.
  Drop(3);
  Drop(-3);
  Play("wait 4");
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_TRUE(Level().canQuorvel());
  EXPECT_FALSE(Level().canMoveObstacles());
  Play("wait 5");
  EXPECT_THAT(outcomes, ElementsAre("loss"));
}

TEST_F(LevelRules, APairSuppliesBothItsColoursAndAWrongColourLeavesTheTubeOpen) {
  // The tubes have their colours swapped: the left ball is 3, but the tube under it wants 5. After
  // the first pair another remains that could supply both colours, so the level goes on; after the
  // second there is none, and it is lost.
  Begin({Piece("DoubleDispenser", {0, dispenserY}, R"("left": 3, "right": 5, "pairs": 2)"),
         TubeAt(-2, 5), TubeAt(2, 3)});
  Drop(-2);
  Play("settle");
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_TRUE(Level().canMoveObstacles());

  Drop(2);
  Play("settle");
  EXPECT_THAT(outcomes, ElementsAre("loss"));
  for (const Ref<Basket>& tube : Scenes::FindAll<Basket>()) EXPECT_FALSE(tube->isClosed);
}

TEST_F(LevelRules, ARestartCostsALifeAndReloadsUnannounced) {
  Begin({DispenserAt(0, 0, 3), TubeAt(3, 0)});
  bool announced = false;
  const Listening loaded(SceneTransitionManager::OnAfterSceneLoaded, [&] { announced = true; });
  // A Ref turns false once its object is destroyed, which shows below that the scene was really
  // loaded anew.
  const Ref<GameplayManager> before = GameplayManager::instance;
  Drop(0);
  Level().RestartLevel();
  Play("wait 0.1");

  EXPECT_FALSE(before);
  EXPECT_FALSE(announced);
  EXPECT_EQ(User::cur().lifeData.Lifes(), 4);
  // The ball dropped before the restart went with the old scene, so it no longer blocks arranging.
  EXPECT_TRUE(Level().canMoveObstacles());
}

TEST_F(LevelRules, OnlyTheLastSceneHasNoNextLevel) {
  Play("level 9");
  EXPECT_TRUE(Level().hasNextLevel());
  // Scenes are loaded here by index, counted from zero, so this is the last one.
  Scenes::Load(Scenes::Count() - 1);
  Game().Frame();
  EXPECT_FALSE(Level().hasNextLevel());
}

}  // namespace
