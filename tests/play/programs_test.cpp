/*
 * Runs the game and the playtest program with chosen arguments, folders and scripts, and judges
 * them by exit code, error text and printed state. Refusals go through one helper, while the
 * script tests read the last state printed or the files left behind. Tests that run a program
 * twice on one folder depend on the order of those runs.
 */
#include <algorithm>

#include "game_support/game_test.h"
#include "platform/core/files.h"
#include "platform/device/data_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Exactly one newline is allowed, so a refusal followed by a usage text or a second message fails
// even when the reason is right.
void ExpectRefusal(const ProgramResult& result, const std::string& reason) {
  EXPECT_EQ(result.exitCode, 1) << reason;
  EXPECT_THAT(result.errors, HasSubstr(reason));
  EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
}

TEST(Programs, RefuseABadCommandLineInOneLine) {
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    const char* reason;
  } cases[] = {
      {"quorvel", {"--seed", "1"}, "unknown option --seed"},
      {"quorvel", {"--data"}, "--data needs a value"},
      {"quorvel", {"--size", "540"}, "a size is WxH"},
      {"quorvel", {"--size", "0x960"}, "a size is WxH"},
      {"playtest", {"--size", "540x960x2"}, "a size is WxH"},
      {"playtest", {"--fast"}, "usage: playtest"},
      {"playtest", {"--seed", "-1"}, "not a seed"},
      {"playtest", {"--now", "noon"}, "not a time"},
      {"playtest", {"--content", "nowhere"}, "no folder nowhere"},
      {"playtest", {"nowhere.txt"}, "cannot read nowhere.txt"},
  };
  for (const auto& [program, arguments, reason] : cases) {
    ExpectRefusal(RunProgram(program, arguments), reason);
  }
}

TEST(Programs, RefuseToStartWithNoDisplayOrOnAFolderInUse) {
  const TempFolder data;
  // Programs started from this process inherit its environment. SDL_VIDEODRIVER goes too, because
  // it could pick a driver that needs no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
    unsetenv(name);
  }
  ExpectRefusal(RunProgram("quorvel", {"--data", data.Path()}), "display");

  // This process now holds the folder. The display variables are still unset, so the game has to
  // notice the folder before it looks for a display.
  DataFolder::Open(data.Path());
  for (const char* program : {"quorvel", "playtest"}) {
    ExpectRefusal(RunProgram(program, {"--data", data.Path()}), "another copy");
  }
}

TEST(Playtest, StopsAtTheLineThatFailsAndNamesIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"jump", "there is no such command"},
      {"tap 1", "the number of arguments is wrong"},
      {"wait nan", "nan is not a number"},
      {"click nextLevelButton", "nothing named nextLevelButton is visible"},
      {"shot /nowhere/a.png", "cannot write"},
      {"level 9999", "an exception escaped"},
  };
  for (const auto& [line, reason] : cases) {
    const ProgramResult result = RunProgram("playtest", {}, "# A note.\n\n" + line + "\nstate\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasSubstr("line 3 (" + line + "): " + reason));
    EXPECT_EQ(result.output, "");
  }
}

TEST(Playtest, TakesItsOptionsAndPrintsTheSameStateForTheSameSeed) {
  const TempFolder folder;
  const std::filesystem::path shot = folder.Path() / "shot.png";
  folder.Write("script", "wait 1\nsolve\nwait 2\nshot " + shot.string() + "\nstate");
  const auto play = [&] {
    return RunProgram("playtest", {"--size", "90x200", "--seed", "5", "--now",
                                   "2031-06-15T12:00:00Z", folder.Path() / "script"});
  };
  const Json state = play().LastState();
  std::vector<std::string> members;
  for (const auto& [name, value] : state.AsObject()) members.push_back(name);
  EXPECT_THAT(members, ElementsAre("scene", "user", "openPopupCount", "popups", "buttons", "texts",
                                   "balls", "dispensers", "baskets"));
  EXPECT_EQ(state.At("popups").Dump(), R"(["WinPopup"])");
  EXPECT_THAT(state.At("baskets").Dump(), HasSubstr(R"("closed":true)"));
  // The last digit of the day is left open, so a shift of the given time into another day still
  // passes.
  EXPECT_THAT(state.At("user").Dump(), HasSubstr("2031-06-1"));

  const std::string picture = ReadFile(shot);
  constexpr std::size_t sizeInHeader = 16;
  // A PNG starts with an 8-byte signature, a 4-byte length and the 4 letters IHDR, so width and
  // height follow at byte 16, high byte first. 200 needs the cast because it does not fit a signed
  // char.
  EXPECT_EQ(picture.substr(sizeInHeader, 8), std::string({0, 0, 0, 90, 0, 0, 0, char(200)}));
  // The second run writes over the picture, so the first one had to be read into memory before
  // this.
  EXPECT_EQ(play().LastState().Dump(), state.Dump());
  EXPECT_TRUE(ReadFile(shot) == picture);
}

TEST(Playtest, EndsWithNoSaveUnlessItPauses) {
  const TempFolder data;
  const auto levelAfter = [&](const char* script) {
    EXPECT_EQ(RunPlaytest(data.Path(), script).exitCode, 0);
    return RunPlaytest(data.Path(), "wait 0.1\nstate").LastState().At("scene").AsString();
  };
  // Both calls share the folder, so the run without a pause must come first; afterwards level 3 is
  // saved.
  EXPECT_EQ(levelAfter("level 3"), "Level1");
  EXPECT_EQ(levelAfter("level 3\npause"), "Level3");
}

}  // namespace
