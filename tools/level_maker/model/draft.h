#pragma once

#include <optional>
#include <vector>

#include "level_maker/model/piece.h"

namespace LevelMaker {

inline constexpr float headHeight = 7.3f;

/// Where balls of one colour come from.
struct Head {
  float x;
  int color;
};

/// One head, or the two of a double dispenser.
using Source = std::vector<Head>;

/// The player takes a piece, by its index, from one pose to another.
struct Move {
  int piece;
  Pose from, to;
};

/// Some moves, and then one drop.
struct Turn {
  std::vector<Move> moves;
  int source = 0;
  /// When in the `period` the drop comes.
  float time = 0;
  /// Whether that matters.
  bool isTimed = false;

  int Effort() const { return static_cast<int>(moves.size()) + isTimed; }
};

/// A level in the making, and its solution once it has one.
struct Draft {
  std::vector<Source> sources;
  std::vector<Piece> pieces;
  std::vector<Turn> turns;
};

}  // namespace LevelMaker
