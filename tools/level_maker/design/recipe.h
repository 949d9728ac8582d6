#pragma once

#include <vector>

#include "level_maker/design/layouts.h"

namespace LevelMaker {

/// What the campaign wants of one level.
struct Recipe {
  int level = 0;
  int colors = 1;
  int tubes = 1;
  /// Moves, timed drops and blocks to break.
  int effort = 1;
  int spareBalls = 4;
  /// How far off a drag may end. Well beyond what the checks ask for: a solution should be found by
  /// thought, not by fiddling.
  float handError = 0.25f;
  /// Every one of them must matter.
  std::vector<Mechanic> mechanics;
  /// The layouts to try, the most wanted first.
  std::vector<const Family*> families;

  bool Has(Mechanic mechanic) const { return std::ranges::count(mechanics, mechanic) > 0; }
};

}  // namespace LevelMaker
