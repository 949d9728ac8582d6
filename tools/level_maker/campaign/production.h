#pragma once

#include "level_check/layout.h"
#include "level_maker/campaign/made_level.h"

namespace LevelMaker {

/// Makes a level of each recipe, none of them like another or like one of `taken`. The levels do
/// not depend on the number of workers.
std::vector<MadeLevel> MakeAll(std::vector<Recipe> recipes, std::vector<Layout> taken,
                               std::uint64_t seed, int workers);

}  // namespace LevelMaker
