#pragma once

#include <cstdint>

#include "level_maker/design/recipe.h"

namespace LevelMaker {

/// The opening levels and those that teach a mechanic.
bool IsHandMade(int level);

/// The recipes of all the others, in order.
std::vector<Recipe> Campaign(std::uint64_t seed);

}  // namespace LevelMaker
