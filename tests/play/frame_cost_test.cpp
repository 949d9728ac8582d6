/*
 * Measures levels in batches and the shop while it scrolls, requiring that steady frames were
 * seen, that none of them allocated on the heap and that draw calls stayed under a ceiling.
 */
#include "bench/allocations.h"
#include "bench/frame_counts.h"
#include "data/economy/rules.h"
#include "game_support/game_test.h"

namespace {

// The top level must be a multiple of this, or the last batch would run past it; batches start at
// 1, 26, 51.
constexpr int levelsPerTest = 25;

class FrameCost : public GameTest {};
class FrameCostOfLevels : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(FrameCostOfLevels, IsFewDrawCallsAndNoAllocationWhileNothingIsCreated) {
  for (int level = GetParam(); level < GetParam() + levelsPerTest; ++level) {
    SCOPED_TRACE(level);
    const FrameCounts counts = CountLevel(Game(), level);
    EXPECT_GT(counts.steadyFrames, 0);
    EXPECT_EQ(counts.steadyAllocations, 0);
    EXPECT_LE(counts.mostDrawCalls, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(From, FrameCostOfLevels,
                         testing::Range(1, Rules::General::maxLevel + 1, levelsPerTest),
                         testing::PrintToStringParamName());

TEST_F(FrameCost, OfTheShopIsFewDrawCallsAndNoAllocationWhileItScrolls) {
  const long before = HeapAllocations();
  Play("level 22");
  // A counter stuck at zero would let the allocation check below pass without proof.
  ASSERT_GT(HeapAllocations(), before) << "allocations are not being counted";

  const FrameCounts counts = CountShop(Game());
  EXPECT_GT(counts.steadyFrames, 0);
  EXPECT_EQ(counts.steadyAllocations, 0);
  EXPECT_LE(counts.mostDrawCalls, 20);
}

}  // namespace
