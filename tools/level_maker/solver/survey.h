#pragma once

#include "level_maker/model/dice.h"
#include "level_maker/solver/flight.h"

namespace LevelMaker {

/// What comes of one drop.
struct Outcome {
  /// The tubes entered and blocks broken, one for each head.
  std::array<int, 2> ends{nowhere, nowhere};
  PieceSet touched;
};

/// Balls that would meet each other count as lost.
Outcome Drop(const World& world, const Source& source, float time);

/// A turn that takes every ball of a drop somewhere.
struct Route {
  Turn turn;
  Outcome outcome;
};

struct SurveyTerms {
  /// How many series of moves to try.
  int walks = 100;
  /// How far off a drag may end. The ball may stray by a third of that too, which rules out lucky
  /// bounces off the tip of a bar.
  float handError = 0.1f;
  /// Whether a free piece may be led round what is in its way. A written solution drags straight.
  bool mayGoRound = false;
  /// Pieces that the player leaves alone.
  PieceSet frozen;
  /// Pieces that no ball may touch.
  PieceSet shunned;
};

/// Tries things out as a player would, one move after another, and gives for each place that the
/// balls can reach the easiest way found that forgives an unsteady hand.
std::vector<Route> Survey(const World& world, const Source& source, const SurveyTerms& terms,
                          Dice& dice);

/// Makes the route's moves, and takes away the blocks that it breaks.
void Follow(World& world, const Route& route);

}  // namespace LevelMaker
