/*
 * Finds drafts for one recipe by trial and error and ranks them. Each attempt composes a draft,
 * plans its solution and reviews the result, and ends at the first stage that falls short. The
 * loop stops at eight candidates or 4000 attempts, whichever comes first, so the result may be
 * short or empty.
 */
#include "level_maker/campaign/search.h"

#include "level_maker/design/composer.h"
#include "level_maker/design/looks.h"
#include "level_maker/solver/planner.h"

namespace LevelMaker {
namespace {

constexpr int mostDrafts = 4000;
constexpr std::size_t enoughCandidates = 8;
constexpr int firstMixedLevel = 60;

float MeritOf(const Recipe& recipe, const Draft& draft, const Review& review) {
  const Looks looks = LooksOf(draft.pieces);
  // With an effort of 5 against a recipe's 4 and one idle piece, this is 2, which takes 1.6 off
  // the merit.
  const int flaws = std::abs(review.effort - recipe.effort) + review.idlePieces;
  return 3.5f * looks.symmetry + 6 * std::min(looks.fullness, 0.6f) + 2 * looks.balance +
         2.5f * review.sceneryInPlay +
         static_cast<float>(std::min(review.links, recipe.effort)) /
             static_cast<float>(recipe.effort) -
         0.8f * static_cast<float>(flaws);
}

bool Meets(const Recipe& recipe, const Review& review, int slack) {
  const auto matters = [&](Mechanic mechanic) { return review.mattering[IndexOf(mechanic)]; };
  // Dull blocks pass only from a slack of 2, and one idle piece only after level 10.
  return review.isSound && (review.dullBlocks == 0 || slack > 1) &&
         std::ranges::all_of(recipe.mechanics, matters) &&
         std::abs(review.effort - recipe.effort) <= slack && review.links >= review.effort - 2 &&
         review.idlePieces <= (recipe.level > 10);
}

std::optional<Candidate> Attempt(const Recipe& recipe, const Family& family, Standard standard,
                                 Dice& dice) {
  std::optional<Draft> draft = Compose(recipe, family, dice);
  if (!draft) return std::nullopt;
  // Stands in for the real review, so that a draft whose looks are too poor is dropped before it
  // is planned.
  const Review flawless{.effort = recipe.effort, .links = recipe.effort, .sceneryInPlay = 0.9f};
  if (MeritOf(recipe, *draft, flawless) < standard.leastMerit) return std::nullopt;
  if (!Plan(*draft, recipe, dice)) return std::nullopt;

  const Review review = ReviewOf(*draft);
  const float merit = MeritOf(recipe, *draft, review);
  if (!Meets(recipe, review, standard.slack) || merit < standard.leastMerit) return std::nullopt;

  const Mechanics needed = Indispensable(*draft, review.mattering, dice);
  const std::size_t fewestNeeded = recipe.level < firstMixedLevel ? 1 : 2;
  // A double dispenser raises the bar by one: from level 60 on to three, before that to two.
  if (needed.count() < fewestNeeded + recipe.Has(Mechanic::doubleDispenser)) return std::nullopt;
  // The bonus comes after the check against the least merit, so it affects only the ranking.
  return Candidate{*draft, review, needed, merit + 0.5f * static_cast<float>(needed.count())};
}

}  // namespace

std::vector<Candidate> Search(const Recipe& recipe, const Family& family, Standard standard,
                              Dice& dice) {
  std::vector<Candidate> candidates;
  for (int drafts = 0; drafts < mostDrafts && candidates.size() < enoughCandidates; ++drafts) {
    if (auto candidate = Attempt(recipe, family, standard, dice)) candidates.push_back(*candidate);
  }
  std::ranges::stable_sort(candidates, std::greater(), &Candidate::merit);
  return candidates;
}

}  // namespace LevelMaker
