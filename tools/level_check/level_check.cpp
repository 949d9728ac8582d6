#include "level_check/level_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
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

constexpr float dragError = 0.1f;      // world units
constexpr float timingError = 0.05f;   // seconds
constexpr double longestCooldown = 1;  // seconds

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

/// The script as a less steady hand would play it: every drag ends a full `dragError` off, in any
/// direction, every timed wait is up to `timingError` off either way, and every other drop is up to
/// `timingError` late.
std::string Shaken(const std::string& script, Random& random) {
  const auto shift = [](std::string& word, float by) {
    word = fmt::format("{}", std::stof(word) + by);
  };
  const auto shiftPoint = [&](Words& words, std::size_t place) {
    const float angle = random.Range(0.f, 2 * pi);
    shift(words.at(place), std::cos(angle) * dragError);
    shift(words.at(place + 1), std::sin(angle) * dragError);
  };
  const auto isTimed = [](const Words& words) { return words[0] == "at" || words[0] == "wait"; };

  std::vector<Words> commands;
  std::optional<std::size_t> lastMove;
  for (Words& words : Commands(script)) {
    if (words[0] == "drag") shiftPoint(words, 3);
    if (words[0] == "move") lastMove = commands.size();
    if (words[0] == "release" && lastMove) shiftPoint(commands[*std::exchange(lastMove, {})], 1);
    if (isTimed(words) && std::stof(words.at(1)) >= timingError) {
      shift(words[1], random.Range(-timingError, timingError));
    }
    if (words[0] == "tap" && (commands.empty() || !isTimed(commands.back()))) {
      commands.push_back({"wait", fmt::format("{}", random.Range(0.f, timingError))});
    }
    commands.push_back(std::move(words));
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

/// The three shapes of screen that a level must suit, the first of them the usual one.
struct Shape {
  int width, height;
};
constexpr Shape shapes[] = {{540, 960}, {540, 1260}, {720, 960}};

/// A way to empty the dispensers without a thought.
struct Rush {
  bool inTurn;  // Round robin, or each to its end before the next.
  bool backwards;
  double pause;  // After each tap; 0 is as fast as the dispensers allow.
  Shape shape;
  std::uint64_t seed;  // Of the game's random numbers.
  double hesitation;   // Before the first tap.
};

std::vector<Rush> EveryRush(int dispensers) {
  // A heap of balls is chaotic: one rhythm may win where those a frame either side lose. So every
  // pause is tried, to the frame, from none to two seconds.
  constexpr int slowest = 120;  // frames
  // Frames are 1/60 s and physics steps 1/50 s, so the first tap can fall at six moments of a step;
  // the pauses take turns with them, and each with a seed of its own.
  constexpr int starts[] = {0, 19, 32, 51, 70, 89};  // frames
  std::vector<Rush> rushes;
  for (const bool inTurn : {false, true}) {
    for (const bool backwards : {false, true}) {
      // With one dispenser, every order is the same.
      if (dispensers == 1 && (inTurn || backwards)) continue;
      for (int pause = 0; pause <= slowest; ++pause) {
        const std::size_t turn = static_cast<std::size_t>(pause) % std::size(starts);
        for (const Shape& shape : shapes) {
          rushes.push_back({inTurn, backwards, pause * Player::frameSeconds, shape, turn + 1,
                            starts[turn] * Player::frameSeconds});
        }
      }
    }
  }
  return rushes;
}

void EmptyDispensers(Player& player, const Rush& rush) {
  auto dispensers = Scenes::FindAll<DispenserBase>();
  if (rush.backwards) std::ranges::reverse(dispensers);
  std::vector<std::vector<Ref<DispenserBase>>> rounds;
  for (const auto& dispenser : dispensers) {
    const std::size_t first = rush.inTurn ? 0 : rounds.size();
    rounds.resize(std::max(rounds.size(), first + dispenser->BallCount()));
    for (int ball = 0; ball < dispenser->BallCount(); ++ball)
      rounds[first + ball].push_back(dispenser);
  }
  for (const auto& round : rounds) {
    for (const Ref<DispenserBase>& dispenser : round) {
      if (GameplayManager::instance->isGameOver) return;
      player.WaitUntil([&] { return dispenser->canQuorvel(); }, longestCooldown);
      player.Tap(PressPointOf(*dispenser));
      player.Wait(rush.pause);
    }
  }
}

}  // namespace

Problem WonAtEveryShape(Player& player, int level, const std::string& solution) {
  const double hesitations[] = {0, 0.25, 3.1};

  Problem problem;
  for (std::size_t run = 0; run < std::size(shapes) && !problem; ++run) {
    const auto [width, height] = shapes[run];
    Screen::SetSize(width, height);
    if (!Wins(player, level, hesitations[run], [&] { return PlaysToWin(player, solution); })) {
      problem = fmt::format("the solution does not win at {}x{}, begun after {} s", width, height,
                            hesitations[run]);
      break;
    }
    for (const auto& [color, balls] : BallsByColor()) {
      if (balls == 0) problem = fmt::format("the solution leaves no ball of colour {}", color);
    }
  }
  Screen::SetSize(shapes[0].width, shapes[0].height);
  return problem;
}

Problem NotWonByJustDropping(Player& player, int level, Breadth breadth) {
  JumpToLevel(player, level);
  const std::vector<Rush> rushes = EveryRush(std::ssize(Scenes::FindAll<DispenserBase>()));
  // A share tries about a dozen of them, a different dozen in each level.
  const std::size_t stride =
      breadth == Breadth::whole ? 1 : std::max<std::size_t>(1, rushes.size() / 12);

  Problem problem;
  for (std::size_t index = level % stride; index < rushes.size() && !problem; index += stride) {
    const Rush& rush = rushes[index];
    Screen::SetSize(rush.shape.width, rush.shape.height);
    Random::Shared() = Random(rush.seed);
    const bool won = Wins(player, level, rush.hesitation, [&] {
      const int winsBefore = GameplayManager::levelsPlayed;
      EmptyDispensers(player, rush);
      WaitForBalls(player);
      return GameplayManager::levelsPlayed > winsBefore;
    });
    if (won) {
      problem = fmt::format(
          "emptying the dispensers wins it at {}x{}, {}{}, {:.2f} s apart, with seed {}",
          rush.shape.width, rush.shape.height, rush.inTurn ? "round robin" : "each in turn",
          rush.backwards ? " from the last" : "", rush.pause, rush.seed);
    }
  }
  Screen::SetSize(shapes[0].width, shapes[0].height);
  return problem;
}

Problem Forgiving(Player& player, int level, const std::string& solution, int wins,
                  std::uint64_t seed) {
  constexpr int runs = 10;
  Random random(seed * 1000 + level);
  // The hands take turns with the shapes of screen, and so does each level's first one.
  const Shape& shape = shapes[(seed + static_cast<std::uint64_t>(level)) % std::size(shapes)];
  Screen::SetSize(shape.width, shape.height);
  Problem problem;
  for (int run = 0, losses = 0; run - losses < wins && !problem; ++run) {
    const std::string shaken = Shaken(solution, random);
    if (Wins(player, level, 0, [&] { return PlaysToWin(player, shaken); })) continue;
    if (++losses > runs - wins) {
      problem = fmt::format("an unsteady hand at {}x{} loses too often, as with:\n{}", shape.width,
                            shape.height, shaken);
    }
  }
  Screen::SetSize(shapes[0].width, shapes[0].height);
  return problem;
}

Problem All(Player& player, int level, const std::string& solution, Breadth breadth) {
  Problem problem = Tidy(player, level);
  if (!problem) problem = WonAtEveryShape(player, level, solution);
  if (!problem) problem = NotWonByJustDropping(player, level, breadth);
  // The whole check tries three unsteady hands.
  const std::uint64_t hands = breadth == Breadth::whole ? 3 : 1;
  for (std::uint64_t seed = 1; seed <= hands && !problem; ++seed) {
    problem = Forgiving(player, level, solution, 8, seed);
  }
  return problem;
}

}  // namespace LevelCheck
