/*
 * Reads a script line by line and carries each command out on a Player. RunLine splits a line into
 * words, finds the command in the table, checks the number of arguments and calls its function,
 * which reads the words through the helpers of Line. RunScript wraps whatever is thrown with the
 * line's number and text. The monkey command and the monkey's use of solutions mean that one
 * script can run inside another.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <sstream>

#include "app/options.h"
#include "platform/core/clock.h"
#include "platform/core/number_text.h"
#include "platform/engine.h"
#include "platform/render/gizmos.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"
#include "platform/window/display.h"
#include "playtest/game_state.h"
#include "playtest/levels.h"
#include "playtest/monkey.h"
#include "playtest/player.h"

namespace {

/// One line of a script, and where to carry it out.
struct Line {
  Player& player;
  std::ostream& output;
  std::vector<std::string> words;  // After the command's name.

  // The word must exist, which the fewest words of the command ensure. The limit keeps later
  // conversions to int in range, and it turns away infinity and also NaN, for which the comparison
  // is false.
  double Number(std::size_t place) const {
    const std::optional<double> number = ParseNumber<double>(words[place]);
    if (number && std::abs(*number) < 2e9) return *number;
    throw PlayError(words[place] + " is not a number");
  }

  // A missing word gives the other value, which is how optional times work: a drag with four
  // numbers takes 0.5 seconds.
  double Seconds(std::size_t place, double otherwise = 0) const {
    const double seconds = place < words.size() ? Number(place) : otherwise;
    if (seconds < 0) throw PlayError("a time cannot be negative");
    return seconds;
  }

  Vec2 Point(std::size_t place) const { return {Number(place), Number(place + 1)}; }
};

// Both limits count the words after the name and are inclusive. A function may read the fewest
// without looking, but must test for those beyond.
struct Command {
  std::size_t fewestWords;
  std::size_t mostWords;
  void (*run)(const Line&);
};

// Relative to the present wall clock, and rounded to the clock's own step.
void ShiftClock(const Line& line) {
  const std::chrono::duration<double> shift(line.Number(0));
  Clock::SetWallClock(Clock::Now() + std::chrono::round<Duration>(shift));
}

void Resize(const Line& line) {
  Options options;
  options.SetSize(line.words[0]);
  Screen::SetSize(options.width, options.height);
}

// The gizmos must be drawn before the shot and cleared after it, or they would still be there for
// a later one.
void ShootWithGizmos(const Line& line) {
  Lifecycle::RunGizmos();
  Display::SaveScreenshot(line.words[0]);
  Gizmos::Clear();
}

void RunMonkey(const Line& line) {
  // The seed goes through a signed type because converting a negative double straight to an
  // unsigned one is undefined. A fraction is dropped.
  Monkey(line.player, static_cast<std::int64_t>(line.Number(0))).Play(line.Seconds(1));
}

// Flushed at once, so that a program reading through a pipe gets the state before the next command
// runs.
void PrintState(const Line& line) { line.output << GameState().Dump() << std::endl; }

// The lambdas capture nothing, which lets them become plain function pointers. A new entry's
// limits must cover the words its function reads.
const std::map<std::string, Command> commands{
    {"wait", {1, 1, [](const Line& l) { l.player.Wait(l.Seconds(0)); }}},
    {"at", {1, 2, [](const Line& l) { l.player.WaitForSceneTime(l.Seconds(0), l.Seconds(1)); }}},
    {"press", {2, 2, [](const Line& l) { l.player.Press(l.Point(0)); }}},
    {"move", {3, 3, [](const Line& l) { l.player.Move(l.Point(0), l.Seconds(2)); }}},
    {"release", {0, 0, [](const Line& l) { l.player.Release(); }}},
    {"tap", {2, 2, [](const Line& l) { l.player.Tap(l.Point(0)); }}},
    {"drag",
     {4, 5, [](const Line& l) { l.player.Drag(l.Point(0), l.Point(2), l.Seconds(4, 0.5)); }}},
    {"click", {1, 1, [](const Line& l) { l.player.Click(l.words[0]); }}},
    {"wheel", {1, 1, [](const Line& l) { l.player.Wheel(static_cast<float>(l.Number(0))); }}},
    {"back", {0, 0, [](const Line& l) { l.player.Back(); }}},
    {"pause", {0, 0, [](const Line&) { Engine::SetPaused(true); }}},
    {"resume", {0, 0, [](const Line&) { Engine::SetPaused(false); }}},
    {"clock", {1, 1, ShiftClock}},
    {"size", {1, 1, Resize}},
    {"level", {1, 1, [](const Line& l) { JumpToLevel(l.player, static_cast<int>(l.Number(0))); }}},
    {"settle", {0, 0, [](const Line& l) { WaitForBalls(l.player); }}},
    {"solve", {0, 0, [](const Line& l) { Solve(l.player); }}},
    {"next", {0, 0, [](const Line& l) { GoOnToPlay(l.player); }}},
    {"monkey", {2, 2, RunMonkey}},
    {"shot", {1, 1, [](const Line& l) { Display::SaveScreenshot(l.words[0]); }}},
    {"gizmos", {1, 1, ShootWithGizmos}},
    {"state", {0, 0, PrintState}},
};

void RunLine(Player& player, const std::string& text, std::ostream& output) {
  std::istringstream stream(text);
  std::string name;
  // A blank line or a comment runs no frame.
  if (!(stream >> name) || name.starts_with('#')) return;
  Line line{player, output};
  // A comment may follow the arguments: "tap 1 2 # left" leaves the words 1 and 2. The mark counts
  // only at the start of a word.
  for (std::string word; stream >> word && !word.starts_with('#');) line.words.push_back(word);

  const auto found = commands.find(name);
  if (found == commands.end()) throw PlayError("there is no such command");
  const Command& command = found->second;
  if (line.words.size() < command.fewestWords || line.words.size() > command.mostWords) {
    throw PlayError("the number of arguments is wrong");
  }
  command.run(line);
  // Some commands, such as size, run no frame themselves; checking here pins what they caused to
  // their own line and not to a later one.
  player.CheckForEscapes();
}

}  // namespace

void RunScript(Player& player, std::istream& script, std::ostream& output) {
  int number = 1;
  for (std::string text; std::getline(script, text); ++number) {
    // Blank lines and comments are counted too, so the number matches a text editor's. An error
    // from a script inside a script gets one such prefix for each.
    const auto placed = [&](const std::exception& error) {
      return fmt::format("line {} ({}): {}", number, text, error.what());
    };
    try {
      RunLine(player, text, output);
    } catch (const EscapedError& error) {
      throw EscapedError(placed(error));
    } catch (const std::exception& error) {
      throw PlayError(placed(error));
    }
  }
}

void RunScript(Player& player, std::string_view script) {
  // The braces matter: with parentheses this would declare a function instead of a stream.
  std::istringstream stream{std::string(script)};
  RunScript(player, stream, std::cout);
}
