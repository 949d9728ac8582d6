#pragma once

#include "level_maker/model/draft.h"

namespace LevelMaker {

/// How a draft strikes the eye. Each measure runs from 0 to 1.
struct Looks {
  /// The part of its pieces that stand in the middle or have a mirror image.
  float symmetry;
  /// The part of the field that has a piece near it.
  float fullness;
  /// How evenly the pieces are shared between left and right.
  float balance;
};

Looks LooksOf(const std::vector<Piece>& pieces);

}  // namespace LevelMaker
