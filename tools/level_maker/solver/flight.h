#pragma once

#include "level_maker/model/draft.h"
#include "level_maker/solver/world.h"

namespace LevelMaker {

inline constexpr int nowhere = -1;

struct Flight {
  static constexpr int mostSteps = 230;

  /// The tube that took the ball, whatever its colour, or the block that it broke. A ball that
  /// meets a wall, dawdles or glances off another tube counts as lost.
  int end = nowhere;
  PieceSet touched;
  int steps = 0;
  std::array<Vec2, mostSteps> path;
};

/// A sketch of the game's physics for one ball, dropped when the level is `time` seconds old. It
/// takes the same steps in a thousandth of the time, and strays by about a tenth of a unit.
Flight Fly(const World& world, Head head, float time = 0);

}  // namespace LevelMaker
