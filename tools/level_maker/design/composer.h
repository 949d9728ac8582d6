#pragma once

#include "level_maker/design/recipe.h"

namespace LevelMaker {

/// Draws the layout and fills its sockets with the recipe's mechanics. The draft has no solution
/// yet, and its tubes no colours. Empty if the pieces found no room.
std::optional<Draft> Compose(const Recipe& recipe, const Family& family, Dice& dice);

}  // namespace LevelMaker
