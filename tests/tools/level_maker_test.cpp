/*
 * Checks the level maker at three stages: the plan of a campaign, the making of levels from its
 * recipes, and the review of a solved draft. The last test builds one small draft and changes its
 * turns and pieces step by step, so its checks depend on their order.
 */
#include <gtest/gtest.h>

#include <map>

#include "level_maker/campaign/curve.h"
#include "level_maker/campaign/production.h"
#include "level_maker/solver/review.h"

namespace LevelMaker {
namespace {

TEST(LevelMaker, PlansACampaignThatTeachesFirstAndRestsAfterEachCrest) {
  std::map<Mechanic, int> uses;
  std::map<int, int> efforts;
  for (const Recipe& recipe : Campaign(1)) {
    SCOPED_TRACE(recipe.level);
    for (const Mechanic mechanic : recipe.mechanics) {
      // A mechanic may appear only after the level of its lesson, not in it.
      EXPECT_GT(recipe.level, lessons[IndexOf(mechanic)].level);
      ++uses[mechanic];
    }
    efforts[recipe.level] = recipe.effort;
    if (recipe.level < 60) continue;
    EXPECT_GE(recipe.mechanics.size(), 2u);
    if (recipe.level % 5 == 1) {
      // Levels 61, 66 and so on must be at least 2 easier than the one before. That one must
      // already be in the map, as a missing level would read as effort 0.
      EXPECT_LE(recipe.effort, efforts[recipe.level - 1] - 2);
    }
  }
  for (const Lesson& lesson : lessons) {
    EXPECT_GE(uses[lesson.mechanic], 15) << lesson.name;
    // The campaign leaves the lesson levels out of its recipes.
    EXPECT_FALSE(efforts.contains(lesson.level)) << lesson.name;
  }
}

TEST(LevelMaker, MakesTheSameLevelsWithAnyNumberOfWorkers) {
  std::vector<Recipe> recipes = Campaign(1);
  std::erase_if(recipes,
                [](const Recipe& recipe) { return recipe.level != 11 && recipe.level != 12; });
  const auto made = [&](std::uint64_t seed, int workers) {
    std::string all;
    // Joining the texts in order also catches workers that deliver the right levels in the wrong
    // order.
    for (const MadeLevel& level : MakeAll(recipes, {}, seed, workers))
      all += level.text + level.solution;
    return all;
  };
  const std::string alone = made(1, 1);
  EXPECT_EQ(made(1, 2), alone);
  EXPECT_NE(made(2, 2), alone);
}

TEST(LevelMaker, SeesASpareMoveAndAMechanicThatAnotherCanStandInFor) {
  // A bar lies between the dispenser and its tube, and slides away.
  Draft draft{.sources = {{{0, 0}}}};
  draft.pieces = {{.kind = Kind::horizontalSlider, .angle = 30, .travel = 6},
                  {.kind = Kind::tube, .at = {0, tubeHeight}, .color = 0},
                  {.kind = Kind::freeBar, .at = {4, 4}, .angle = -45}};
  const auto shift = [&](int index, Vec2 way) {
    const Pose start = StartPose(draft.pieces[index]);
    return Move{index, start, start.MovedBy(way)};
  };
  const Mechanics slider = Mechanics().set(IndexOf(Mechanic::horizontalSlider));

  draft.turns = {{}};
  // Without a move the bar still blocks the ball.
  EXPECT_FALSE(ReviewOf(draft).isSound);
  draft.turns = {{{shift(0, {3, 0}), shift(2, {0, -1})}}};
  // Moving the free bar as well is needless, and a solution with a spare move is not sound.
  EXPECT_FALSE(ReviewOf(draft).isSound);
  draft.turns = {{{shift(0, {3, 0})}}};
  EXPECT_TRUE(ReviewOf(draft).isSound);
  EXPECT_EQ(ReviewOf(draft).mattering, slider);
  EXPECT_EQ(ReviewOf(draft).idlePieces, 1);

  // The free bar can fetch the ball back from where the slider throws it.
  Dice dice(1);
  EXPECT_TRUE(Indispensable(draft, slider, dice).none());
  // The free bar is the last piece. Without it nothing can replace the slider, which becomes
  // indispensable.
  draft.pieces.pop_back();
  EXPECT_EQ(Indispensable(draft, slider, dice), slider);
}

}  // namespace
}  // namespace LevelMaker
