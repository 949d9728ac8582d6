#pragma once

#include "level_maker/design/recipe.h"
#include "level_maker/solver/review.h"

namespace LevelMaker {

/// A draft that meets its recipe, as far as the sketch of the physics can tell.
struct Candidate {
  Draft draft;
  Review review;
  /// The mechanics that no other solution was found to do without.
  Mechanics needed;
  float merit = 0;
};

/// What a draft must live up to.
struct Standard {
  /// How far the number of moves may be from the recipe's.
  int slack;
  float leastMerit;
};

/// Drafts the recipe in that layout many times over, and gives the drafts that meet it, the best
/// first.
std::vector<Candidate> Search(const Recipe& recipe, const Family& family, Standard standard,
                              Dice& dice);

}  // namespace LevelMaker
