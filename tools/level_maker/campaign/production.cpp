#include "level_maker/campaign/production.h"

#include "level_maker/campaign/workers.h"

namespace LevelMaker {
namespace {

constexpr int mostOfOneFamily = 12;
constexpr int fewestLevelsApart = 6;

bool IsWornOut(std::string_view family, int level, const std::vector<MadeLevel>& levels) {
  int uses = 0;
  for (const MadeLevel& made : levels) {
    if (made.family != family) continue;
    if (++uses == mostOfOneFamily || std::abs(made.level - level) < fewestLevelsApart) return true;
  }
  return false;
}

}  // namespace

// Levels are made apart from each other. One that then turns out to repeat an earlier one, or to
// have a layout that has come too often or too lately, is made again in the next round.
std::vector<MadeLevel> MakeAll(std::vector<Recipe> recipes, std::vector<Layout> taken,
                               std::uint64_t seed, int workers) {
  std::vector<MadeLevel> levels;
  for (std::uint64_t round = 0; !recipes.empty(); ++round) {
    for (Recipe& recipe : recipes) {
      std::erase_if(recipe.families, [&](const Family* family) {
        return IsWornOut(family->name, recipe.level, levels);
      });
      if (recipe.families.empty()) throw std::runtime_error("the layouts have run out");
    }
    const auto results = RunApart(static_cast<int>(recipes.size()), workers, [&](int index) {
      Random seeds((seed * 1000 + recipes[index].level) * 1000 + round);
      return MakeLevel(recipes[index], seeds.Bits()).ToJson().Dump();
    });
    std::vector<Recipe> again;
    for (std::size_t index = 0; index < recipes.size(); ++index) {
      const MadeLevel made = MadeLevel::FromJson(Json::Parse(results[index]));
      const Layout layout(Json::Parse(made.text));
      const auto isAlike = [&](const Layout& other) { return layout.IsAlike(other); };
      if (IsWornOut(made.family, made.level, levels) || std::ranges::any_of(taken, isAlike)) {
        again.push_back(recipes[index]);
      } else {
        taken.push_back(layout);
        levels.push_back(made);
      }
    }
    recipes = again;
  }
  return levels;
}

}  // namespace LevelMaker
