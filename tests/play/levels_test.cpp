/*
 * Checks the campaign's levels, then the checks themselves. Shipped levels are judged in batches
 * with their stored solutions, compared in pairs, and won in one scripted run whose data folder a
 * second run then opens. The later tests lay small made-up levels over level 2 and expect a named
 * problem; a check that returns no value has found nothing wrong.
 */
#include <fmt/format.h>

#include "data/economy/rules.h"
#include "game_support/game_test.h"
#include "level_check/layout.h"
#include "level_check/level_check.h"
#include "platform/core/files.h"
#include "platform/scene/content_files.h"
#include "playtest/levels.h"

namespace {

using testing::HasSubstr;
using testing::Optional;

constexpr int lastLevel = Rules::General::maxLevel;
// The top level must be a multiple of ten, since a batch does not stop at lastLevel.
constexpr int levelsPerTest = 10;

std::string NameOfLevel(int level) { return fmt::format("Level{}", level); }

const ContentFiles::File* FileOf(int level) {
  return ContentFiles::Find(ContentFiles::Kind::scene, NameOfLevel(level));
}

class EveryLevel : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsATidyPuzzleThatAHumanHandCanWin) {
  for (int level = GetParam(); level < GetParam() + levelsPerTest; ++level) {
    const auto problem = LevelCheck::All(Game(), level, SolutionOf(NameOfLevel(level)));
    EXPECT_FALSE(problem) << NameOfLevel(level) << ": " << problem.value_or("");
  }
}

INSTANTIATE_TEST_SUITE_P(From, EveryLevel, testing::Range(1, lastLevel + 1, levelsPerTest),
                         testing::PrintToStringParamName());

// A level is compared with those before it, so a pair is met once. The assertion ends the test
// before a missing file would be read through a null pointer.
TEST(Campaign, HasNoLevelTwice) {
  std::map<int, Layout> earlier;
  for (int level = 1; level <= lastLevel; ++level) {
    ASSERT_TRUE(FileOf(level)) << level;
    const Layout layout(FileOf(level)->Read());
    for (const auto& [other, otherLayout] : earlier) {
      EXPECT_FALSE(layout.IsAlike(otherLayout)) << "levels " << other << " and " << level;
    }
    earlier.emplace(level, layout);
  }
}

TEST(Campaign, IsWonFromAFreshInstallInOneUnbrokenRun) {
  const TempFolder data;
  std::string script;
  for (int level = 1; level <= lastLevel; ++level) script += "next\nsolve\n";
  const Json end = RunPlaytest(data.Path(), script + "wait 1\nstate").LastState();
  // This run plays nothing, so what it reports comes from the folder that the first run left
  // behind.
  const Json nextStart = RunPlaytest(data.Path(), "wait 1\nstate").LastState();

  for (const Json& state : {end, nextStart}) {
    EXPECT_EQ(state.At("popups").Dump(), R"(["AllLevelsCompletedPopup"])");
    const Json& user = state.At("user");
    EXPECT_EQ(user.At("Level").AsInt(), lastLevel + 1);
    // The first hundred coins, and a hundred for each level but the last; nothing was spent.
    EXPECT_EQ(user.At("gold").AsInt(), 100 * lastLevel);
    EXPECT_EQ(user.At("boostersOwned").Dump(), R"({"extraBall":1,"tubeEnlarger":1,"newBlock":1})");
  }
  EXPECT_EQ(nextStart.At("scene").AsString(), "Start");
  EXPECT_THAT(ReadFile(data.Path() / "services.log"), HasSubstr("c_Interstital_Total"));
}

/// The checks themselves must be able to fail.
class LevelChecks : public GameTest {
 protected:
  // Doubled braces are literal ones to fmt. The pieces follow a comma inside the array, so they
  // must be one or more JSON objects separated by commas.
  static std::string Level(std::string_view pieces) {
    return fmt::format(R"({{"objects": [{{"template": "LevelFrame"}},
        {{"template": "Dispenser", "position": [0, 7.3]}}, {}]}})",
                       pieces);
  }
  // The file's name has to match the level number 2 that the tests hand to the checks.
  void Write(std::string_view pieces) {
    folder.Write("levels/Level2.json", Level(pieces));
    ContentFiles::Overlay(folder.Path());
  }
};

TEST_F(LevelChecks, FindWhatIsUntidy) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"template": "FreeBar", "position": [3, -5.5]})", "overlaps"},
      {R"({"template": "Bar", "position": [6, 0]})", "outside the field"},
      {R"({"template": "Dispenser", "with": {"color": 1}, "position": [3, 7.3]})", "has no tube"},
      {R"({"template": "Tube", "with": {"color": 1}, "position": [0, -6.2]})", "no ball to spare"},
  };
  // The cases share a tube at (3, -6.2) and add one piece to it; the free bar, for example, sits
  // just 0.7 above that tube.
  for (const auto& [piece, problem] : cases) {
    Write(fmt::format(R"({{"template": "Tube", "position": [3, -6.2]}}, {})", piece));
    EXPECT_THAT(LevelCheck::Tidy(Game(), 2), Optional(HasSubstr(problem)));
  }
}

TEST_F(LevelChecks, FindALevelThatNeedsNoThoughtAndASolutionThatFails) {
  Write(
      R"({"template": "Tube", "position": [0, -6.2]}, {"template": "FreeBar", "position": [3, 0]})");
  // The tube is straight below the dispenser, so a bare tap wins and a problem is expected here.
  // Dragging the bar from (3, 0) to (0, 0) puts it in the ball's way, which makes the same tap
  // fail.
  EXPECT_TRUE(LevelCheck::NotWonByJustDropping(Game(), 2));
  EXPECT_FALSE(LevelCheck::Forgiving(Game(), 2, "tap 0 7.3"));
  const std::string blocked = "drag 3 0 0 0\ntap 0 7.3";
  EXPECT_TRUE(LevelCheck::WonAtEveryShape(Game(), 2, blocked));
  EXPECT_TRUE(LevelCheck::Forgiving(Game(), 2, blocked));
}

TEST_F(LevelChecks, SeeThroughAMirrorAndANudge) {
  const auto withBar = [](float x, int degrees) {
    return Layout(Json::Parse(Level(
        fmt::format(R"({{"template": "Bar", "position": [{}, 0], "rotation": {}}})", x, degrees))));
  };
  // Mirroring turns x = 2 at 30 degrees into x = -2 at -30, and the remaining 0.3 counts as a
  // nudge. The next two pairs differ by a tilt without a mirror and by a shift of 2, and both must
  // stay distinct.
  EXPECT_TRUE(withBar(2, 30).IsAlike(withBar(-2.3f, -30)));
  EXPECT_FALSE(withBar(2, 30).IsAlike(withBar(2, -30)));
  EXPECT_FALSE(withBar(2, 30).IsAlike(withBar(4, 30)));
}

}  // namespace
