#pragma once

#include "level_maker/model/dice.h"
#include "level_maker/model/draft.h"

namespace LevelMaker {

/// Makes a puzzle of a bare draft: finds turns that fill `tubes` tubes with about `effort` moves
/// and bring as many of its pieces as can be into play, and gives each tube the colour that reaches
/// it. Tubes that are left over go. False if the draft allows no such thing.
bool Plan(Draft& draft, int tubes, int effort, Dice& dice);

}  // namespace LevelMaker
