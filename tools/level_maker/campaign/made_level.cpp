/*
 * Makes one finished level from a recipe, and carries it between processes as JSON. Each search
 * yields candidate drafts, which are tried in the order found; the first that the trial accepts is
 * written out as level text and solution. Refusals and counts go to stderr, leaving stdout alone.
 */
#include "level_maker/campaign/made_level.h"

#include <fmt/format.h>

#include "level_maker/campaign/level_text.h"
#include "level_maker/campaign/search.h"
#include "level_maker/campaign/trial.h"

namespace LevelMaker {

Json MadeLevel::ToJson() const {
  return Json::Array{level, family,  colors, effort, mattering.to_ulong(), needed.to_ulong(),
                     text,  solution};
}

// Fields are read by position, so the order here must match ToJson.
MadeLevel MadeLevel::FromJson(const Json& json) {
  const Json::Array& parts = json.AsArray();
  return {parts[0].AsInt(),    parts[1].AsString(),         parts[2].AsInt(),
          parts[3].AsInt(),    Mechanics(parts[4].AsInt()), Mechanics(parts[5].AsInt()),
          parts[6].AsString(), parts[7].AsString()};
}

MadeLevel MakeLevel(const Recipe& recipe, std::uint64_t seed) {
  // Each layout that yields nothing lowers the standard a little for the next.
  constexpr float wantedMerit = 10.1f, meritStep = 0.2f;
  constexpr int mostSearches = 120, searchesForMoreSlack = 20;
  Dice dice(seed);
  Trial trial(recipe);
  for (int search = 0; search < mostSearches; ++search) {
    const Family* family = recipe.families[search % recipe.families.size()];
    // The slack allowed grows by one every 20 searches while the merit asked falls by 0.2 each
    // time. For an effort of 4, search 40 allows 1 + 2 = 3 and asks 8 less than search 0 does of
    // the same family.
    const Standard standard{
        (recipe.effort > 3) + search / searchesForMoreSlack,
        wantedMerit - family->allowance - meritStep * static_cast<float>(search)};
    const std::vector<Candidate> found = Search(recipe, *family, standard, dice);
    fmt::print(stderr, "level {}: {} drafts in {}\n", recipe.level, found.size(), family->name);
    for (const auto& [draft, review, needed, merit] : found) {
      if (const auto problem = trial.Of(draft)) {
        fmt::print(stderr, "level {}: refused: {}\n", recipe.level,
                   problem->substr(0, problem->find('\n')));
        continue;
      }
      return {recipe.level,
              std::string(family->name),
              recipe.colors,
              review.effort,
              review.mattering,
              needed,
              LevelText(draft, recipe.spareBalls),
              SolutionText(draft)};
    }
  }
  throw std::runtime_error(fmt::format("no draft of level {} passes", recipe.level));
}

}  // namespace LevelMaker
