#pragma once

#include "level_maker/design/recipe.h"

namespace LevelMaker {

/// Makes a puzzle of a bare draft: finds turns that fill the recipe's tubes with about its effort
/// and bring as many of its pieces as can be into play, and gives each tube the colour that reaches
/// it. Tubes that are left over go. False if the draft allows no such thing.
bool Plan(Draft& draft, const Recipe& recipe, Dice& dice);

}  // namespace LevelMaker
