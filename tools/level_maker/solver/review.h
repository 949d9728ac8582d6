#pragma once

#include "level_maker/model/dice.h"
#include "level_maker/model/draft.h"

namespace LevelMaker {

/// How a planned draft plays.
struct Review {
  /// Whether the solution wins, and would not without any one of its moves or broken blocks; and
  /// whether timing alone cannot.
  bool isSound = false;
  /// Moves, timed drops and blocks broken.
  int effort = 0;
  /// The mechanics of the pieces without which, or without whose move, the solution loses.
  Mechanics mattering;
  /// Pieces with a mechanic that do not matter.
  int idlePieces = 0;
  /// How much the moves depend on each other: one for each further piece that a ball needs, and for
  /// each further ball that a piece serves.
  int links = 0;
  /// Blocks that are in the way of no colour but their own.
  int dullBlocks = 0;
  /// The part of the fixed pieces that a ball touches.
  float sceneryInPlay = 0;
};

Review ReviewOf(const Draft& draft);

/// Those of the draft's mechanics that a search for other solutions could not do without.
Mechanics Indispensable(const Draft& draft, Mechanics candidates, Dice& dice);

}  // namespace LevelMaker
