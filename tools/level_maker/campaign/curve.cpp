#include "level_maker/campaign/curve.h"

#include <map>

#include "data/economy/rules.h"

namespace LevelMaker {
namespace {

constexpr int lastLevel = Rules::General::maxLevel;
constexpr int lastOpeningLevel = 3;
/// Moves above or below the trend, by the level's last digit: every fifth level is a crest.
constexpr float wave[] = {1.8f, -1.4f, -0.5f, 0, 0.4f, 1.3f, -1.2f, -0.4f, 0.1f, 0.6f};

int EffortOf(int level) {
  const float progress = static_cast<float>(level) / lastLevel;
  const float trend = 1.1f + 3.9f * std::sqrt(progress);
  const float swell = std::min(0.4f + 3 * progress, 1.f);
  return std::max(static_cast<int>(std::lround(trend + swell * wave[level % 10])),
                  level < 12 ? 1 : 2);
}

int ColorsFor(int effort, Dice& dice) {
  if (effort <= 1) return 1;
  if (effort == 2) return static_cast<int>(dice.Pick({1, 1, 2}));
  if (effort == 3) return static_cast<int>(dice.Pick({1, 2, 2, 2}));
  if (effort == 4) return static_cast<int>(dice.Pick({2, 2, 3}));
  return static_cast<int>(effort == 5 ? dice.Pick({2, 3, 3, 3}) : dice.Pick({3, 4, 4}));
}

/// Deals whatever has waited longest, give or take, so that everything gets its turn.
template <class Card>
class Deck {
 public:
  std::vector<Card> InTurn(std::vector<Card> cards, Dice& dice) {
    std::map<Card, float> turn;
    for (const Card& card : cards) turn[card] = lastDealt[card] + dice.Range(0.f, 6.f);
    std::ranges::stable_sort(cards, {}, [&](const Card& card) { return turn[card]; });
    return cards;
  }
  /// It sits out `rest` more deals than the others.
  void Deal(const Card& card, float rest = 0) { lastDealt[card] = ++deals + rest; }

 private:
  std::map<Card, float> lastDealt;
  float deals = 0;
};

/// What the player moves is the daily bread; the rest is seasoning.
float RestAfter(Mechanic mechanic) {
  if (IsManual(mechanic)) return 0;
  return mechanic == Mechanic::breakable ? 6 : IsTimed(mechanic) ? 15 : 11;
}

class Dealer {
 public:
  explicit Dealer(std::uint64_t seed) : dice(seed) {}

  Recipe Deal(int level) {
    Recipe recipe{.level = level, .effort = EffortOf(level)};
    recipe.colors = ColorsFor(recipe.effort, dice);
    DealMechanics(recipe);
    if (recipe.Has(Mechanic::doubleDispenser) || recipe.Has(Mechanic::breakable)) {
      recipe.colors = std::max(recipe.colors, 2);
    }
    const bool mayFillTwo = recipe.colors < 3 && recipe.effort > recipe.colors + 1 &&
                            !recipe.Has(Mechanic::doubleDispenser);
    recipe.tubes = recipe.colors + (mayFillTwo && dice.Chance(recipe.colors == 1 ? 0.8f : 0.25f));
    // A player finds the way by trying, and running out of balls costs a life.
    recipe.spareBalls = 4 + (recipe.effort > 4) + std::ranges::any_of(recipe.mechanics, IsTimed);
    if (level < 30) recipe.handError = 0.35f;
    DealFamilies(recipe);
    return recipe;
  }

 private:
  static bool Suits(const Recipe& recipe, Mechanic mechanic) {
    const auto isPassive = [](Mechanic other) { return !IsManual(other); };
    if (recipe.Has(mechanic)) return false;
    if (IsManual(mechanic)) return true;
    if (IsTimed(mechanic) && std::ranges::any_of(recipe.mechanics, IsTimed)) return false;
    if (mechanic == Mechanic::doubleDispenser && recipe.effort > recipe.colors + 2) return false;
    return std::ranges::count_if(recipe.mechanics, isPassive) == 0;
  }

  void DealMechanics(Recipe& recipe) {
    std::vector<Mechanic> known;
    for (const Lesson& lesson : lessons) {
      if (lesson.level > recipe.level) break;
      known.push_back(lesson.mechanic);
      // What has just been taught is practised at once.
      if (recipe.level - lesson.level <= 2) recipe.mechanics = {lesson.mechanic};
    }
    const bool mayHaveThree = recipe.level > 40 && recipe.effort > 3;
    const std::size_t wanted =
        recipe.effort == 1 ? 1 : 2 + (mayHaveThree && dice.Chance(recipe.effort > 4 ? 0.8f : 0.4f));
    for (const Mechanic mechanic : mechanics.InTurn(known, dice)) {
      // Neither of these is a move, so they come on top.
      const std::size_t extra =
          recipe.Has(Mechanic::doubleDispenser) || recipe.Has(Mechanic::sticky);
      if (recipe.mechanics.size() >= std::max(wanted, 2 * extra + (recipe.level >= 60) * extra))
        break;
      if (Suits(recipe, mechanic)) recipe.mechanics.push_back(mechanic);
    }
    for (const Mechanic mechanic : recipe.mechanics) mechanics.Deal(mechanic, RestAfter(mechanic));
  }

  void DealFamilies(Recipe& recipe) {
    std::vector<const Family*> fitting;
    for (const auto group : {MirroredFamilies(), FlowingFamilies()}) {
      for (const Family& family : group) {
        if (recipe.colors < family.fewestColors || recipe.colors > family.mostColors) continue;
        if (!family.builtIn || recipe.Has(*family.builtIn)) fitting.push_back(&family);
      }
    }
    recipe.families = families.InTurn(fitting, dice);
    families.Deal(recipe.families.front());
    // The stand-ins are shuffled, or those next in turn would come twice running.
    std::vector<const Family*> rest(recipe.families.begin() + 1, recipe.families.end());
    dice.Shuffle(rest);
    std::ranges::copy(rest, recipe.families.begin() + 1);
  }

  Dice dice;
  Deck<Mechanic> mechanics;
  Deck<const Family*> families;
};

}  // namespace

bool IsHandMade(int level) {
  return level <= lastOpeningLevel || std::ranges::count(lessons, level, &Lesson::level) > 0;
}

std::vector<Recipe> Campaign(std::uint64_t seed) {
  Dealer dealer(seed);
  std::vector<Recipe> recipes;
  for (int level = 1; level <= lastLevel; ++level) {
    if (!IsHandMade(level)) recipes.push_back(dealer.Deal(level));
  }
  return recipes;
}

}  // namespace LevelMaker
