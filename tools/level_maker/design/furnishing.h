#pragma once

#include "level_maker/design/recipe.h"

namespace LevelMaker {

/// Puts a motif of each of `mechanics` in the plan's sockets, more of them if the recipe has moves
/// to spare, and scenery in the rest. False if something found no room.
bool Furnish(Blueprint& plan, const Recipe& recipe, std::vector<Mechanic> mechanics);

}  // namespace LevelMaker
