#include "level_check/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/level/gameplay_manager.h"
#include "level_check/supply.h"
#include "platform/core/random.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "playtest/game_state.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace LevelCheck {
namespace {

constexpr float dragError = 0.1f;     // world units
constexpr float timingError = 0.05f;  // seconds

using Words = std::vector<std::string>;

std::vector<Words> Commands(const std::string& script) {
  std::vector<Words> commands;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream stream(line.substr(0, line.find('#')));
    Words words{std::istream_iterator<std::string>(stream), {}};
    if (!words.empty()) commands.push_back(std::move(words));
  }
  return commands;
}

/// The script as a less steady hand would play it.
std::string Shaken(const std::string& script, Random& random) {
  const auto shift = [](std::string& word, float by) {
    word = fmt::format("{}", std::stof(word) + by);
  };
  const auto shiftPoint = [&](Words& words, std::size_t place) {
    const Vec2 error = random.InsideUnitCircle() * dragError;
    shift(words.at(place), error.x);
    shift(words.at(place + 1), error.y);
  };

  std::vector<Words> commands = Commands(script);
  Words* lastMove = nullptr;
  for (Words& words : commands) {
    if (words[0] == "drag") shiftPoint(words, 3);
    if (words[0] == "move") lastMove = &words;
    if (words[0] == "release" && lastMove) shiftPoint(*std::exchange(lastMove, nullptr), 1);
    if ((words[0] == "at" || words[0] == "wait") && std::stof(words.at(1)) >= timingError) {
      shift(words[1], random.Range(-timingError, timingError));
    }
  }
  std::string shaken;
  for (const Words& words : commands) shaken += fmt::format("{}\n", fmt::join(words, " "));
  return shaken;
}

/// A ball that never comes to rest, or a moment that has passed, is a loss like any other.
template <class Play>
bool Wins(Player& player, int level, double hesitation, Play play) {
  JumpToLevel(player, level);
  player.Wait(Player::frameSeconds + hesitation);
  try {
    return play();
  } catch (const EscapedError&) {
    throw;
  } catch (const PlayError&) {
    return false;
  }
}

/// A way to empty the dispensers without a thought.
struct Rush {
  bool inTurn;  // All in turn, or each to its end before the next.
  bool backwards;
  double hesitation;
  double pause;  // Between two taps on one dispenser.
};

void EmptyDispensers(Player& player, const Rush& rush) {
  auto dispensers = Scenes::FindAll<DispenserBase>();
  if (rush.backwards) std::ranges::reverse(dispensers);
  std::vector<std::vector<Vec2>> rounds;
  for (const auto& dispenser : dispensers) {
    const std::size_t first = rush.inTurn ? 0 : rounds.size();
    rounds.resize(std::max(rounds.size(), first + dispenser->BallCount()));
    for (int ball = 0; ball < dispenser->BallCount(); ++ball) {
      rounds[first + ball].push_back(PressPointOf(*dispenser));
    }
  }
  for (const std::vector<Vec2>& round : rounds) {
    if (GameplayManager::instance->isGameOver) return;
    for (const Vec2 point : round) player.Tap(point);
    player.Wait(rush.pause);
  }
}

}  // namespace

Problem WonAtEveryShape(Player& player, int level, const std::string& solution) {
  const struct {
    int width, height;
    double hesitation;
  } runs[] = {{540, 960, 0}, {540, 1260, 0.25}, {720, 960, 3.1}};

  Problem problem;
  for (const auto& run : runs) {
    Screen::SetSize(run.width, run.height);
    if (!Wins(player, level, run.hesitation, [&] { return PlaysToWin(player, solution); })) {
      problem = fmt::format("the solution does not win at {}x{}, begun after {} s", run.width,
                            run.height, run.hesitation);
      break;
    }
    for (const auto& [color, balls] : BallsByColor()) {
      if (balls == 0) problem = fmt::format("the solution leaves no ball of colour {}", color);
    }
    if (problem) break;
  }
  Screen::SetSize(runs[0].width, runs[0].height);
  return problem;
}

Problem NotWonByJustDropping(Player& player, int level) {
  const Rush rushes[] = {{true, false, 0, 0.32}, {false, false, 0, 0.32}, {true, false, 0.5, 0.32},
                         {true, false, 1, 0.32}, {true, true, 0.5, 0.4},  {true, false, 1, 0.5},
                         {false, true, 1, 0.4},  {true, false, 2, 0.35}};

  for (const Rush& rush : rushes) {
    const bool won = Wins(player, level, rush.hesitation, [&] {
      const int winsBefore = GameplayManager::levelsPlayed;
      EmptyDispensers(player, rush);
      WaitForBalls(player);
      return GameplayManager::levelsPlayed > winsBefore;
    });
    if (won) return "emptying the dispensers wins it";
  }
  return std::nullopt;
}

Problem Forgiving(Player& player, int level, const std::string& solution, int wins,
                  std::uint64_t seed) {
  constexpr int runs = 10;
  Random random(seed * 1000 + level);
  for (int run = 0, losses = 0; run - losses < wins; ++run) {
    const std::string shaken = Shaken(solution, random);
    if (Wins(player, level, 0, [&] { return PlaysToWin(player, shaken); })) continue;
    if (++losses > runs - wins) return "an unsteady hand loses too often, as with:\n" + shaken;
  }
  return std::nullopt;
}

Problem All(Player& player, int level, const std::string& solution) {
  Problem problem = Tidy(player, level);
  if (!problem) problem = WonAtEveryShape(player, level, solution);
  if (!problem) problem = NotWonByJustDropping(player, level);
  if (!problem) problem = Forgiving(player, level, solution);
  return problem;
}

}  // namespace LevelCheck
