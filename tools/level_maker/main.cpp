/*
 * Command line tool that makes the campaign's levels or, with --check, tests those on disk.
 * OrderFrom turns the arguments into an Order, which main hands to Check or Run. Run gets recipes
 * from the seed, makes levels beside those that are kept, and writes a layout and a solution for
 * each. Check plays a range of levels in parallel and prints what failed.
 */
#include <fmt/format.h>

#include <thread>

#include "app/options.h"
#include "data/economy/rules.h"
#include "level_check/level_check.h"
#include "level_maker/campaign/curve.h"
#include "level_maker/campaign/production.h"
#include "level_maker/campaign/report.h"
#include "level_maker/campaign/workers.h"
#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "platform/device/temp_folder.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace LevelMaker {
namespace {

constexpr const char* usage =
    "usage: level_maker [--check] [--seed N] [--workers N] [--from LEVEL] [--to LEVEL] "
    "PROJECT_FOLDER";
constexpr int lastLevel = Rules::General::maxLevel;

struct Order {
  bool check = false;
  std::uint64_t seed = 1;
  // The library may report 0 threads if it cannot tell, and OrderFrom then refuses the order
  // unless --workers is given.
  int workers = static_cast<int>(std::thread::hardware_concurrency());
  int from = 1, to = lastLevel;
  std::filesystem::path project;

  std::filesystem::path LevelFile(int level) const {
    return project / fmt::format("content/levels/Level{}.json", level);
  }
  std::filesystem::path SolutionFile(int level) const {
    return project / fmt::format("tests/solutions/Level{}.txt", level);
  }
};

// Options may come in any order. The first word that is none of them is the project folder, and a
// second such word is an error. Numbers that cannot be parsed throw from the standard library and
// end up in main's handler.
Order OrderFrom(Arguments arguments) {
  Order order;
  while (!arguments.AtEnd()) {
    if (arguments.TakeFlag("--check")) {
      order.check = true;
    } else if (const auto seed = arguments.TakeOption("--seed")) {
      order.seed = std::stoull(*seed);
    } else if (const auto workers = arguments.TakeOption("--workers")) {
      order.workers = std::stoi(*workers);
    } else if (const auto from = arguments.TakeOption("--from")) {
      order.from = std::stoi(*from);
    } else if (const auto to = arguments.TakeOption("--to")) {
      order.to = std::stoi(*to);
    } else if (order.project.empty()) {
      order.project = arguments.Take();
    } else {
      throw std::invalid_argument(usage);
    }
  }
  if (order.workers < 1 || !std::filesystem::is_directory(order.project / "content/levels")) {
    throw std::invalid_argument(usage);
  }
  return order;
}

/// The levels that stay as they are.
std::vector<Layout> KeptLayouts(const Order& order) {
  std::vector<Layout> layouts;
  for (int level = 1; level <= lastLevel; ++level) {
    // Hand-made levels are kept even inside the range. A kept level without a file is passed over.
    const bool isKept = IsHandMade(level) || level < order.from || level > order.to;
    if (!isKept || !std::filesystem::exists(order.LevelFile(level))) continue;
    layouts.emplace_back(Json::Parse(ReadFile(order.LevelFile(level))));
  }
  return layouts;
}

/// Puts the levels as they stand through every check, with every way of playing without a thought.
int Check(const Order& order) {
  const int count = order.to - order.from + 1;
  // Each job has its own data folder and player, so parallel runs share no saved state. The folder
  // is declared first and thus outlives the player that uses it. An empty string stands for a
  // pass.
  const std::vector<std::string> problems = RunApart(count, order.workers, [&](int index) {
    const int level = order.from + index;
    const TempFolder data;
    Player player({.dataFolder = data.Path()});
    const std::string name = fmt::format("Level{}", level);
    return LevelCheck::All(player, level, SolutionOf(name), LevelCheck::Breadth::whole)
        .value_or("");
  });
  int failed = 0;
  for (int index = 0; index < count; ++index) {
    if (problems[index].empty()) continue;
    ++failed;
    fmt::print("Level{}: {}\n", order.from + index, problems[index]);
  }
  fmt::print("{} passed, {} failed\n", count - failed, failed);
  return failed == 0 ? 0 : 1;
}

void Run(const Order& order) {
  // The whole campaign is planned before the range is cut out, so --from and --to do not alter the
  // recipe of a level.
  std::vector<Recipe> recipes = Campaign(order.seed);
  std::erase_if(recipes, [&](const Recipe& recipe) {
    return recipe.level < order.from || recipe.level > order.to;
  });
  // Everything is made before the first file is written: if making throws, the project stays as it
  // was.
  const std::vector<MadeLevel> levels =
      MakeAll(recipes, KeptLayouts(order), order.seed, order.workers);
  for (const MadeLevel& made : levels) {
    WriteFileAtomically(order.LevelFile(made.level), made.text);
    WriteFileAtomically(order.SolutionFile(made.level),
                        fmt::format("# Layout: {}\n{}", made.family, made.solution));
  }
  fmt::print("{}", Report(levels));
}

}  // namespace
}  // namespace LevelMaker

// The try covers the whole body, so a bad argument and a failed write both end in one message and
// exit code 1, the code Check also returns for failed levels.
int main(int count, char** words) try {
  const LevelMaker::Order order = LevelMaker::OrderFrom(Arguments(count, words));
  if (order.check) return LevelMaker::Check(order);
  LevelMaker::Run(order);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "level_maker: {}\n", error.what());
  return 1;
}
