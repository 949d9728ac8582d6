#pragma once

#include "level_maker/model/dice.h"
#include "level_maker/solver/flight.h"

namespace LevelMaker {

/// Something that a player might do with a piece, having seen `flight`. Empty if the choice that
/// the dice made leaves no room for it.
std::optional<Move> AnyMove(const World& world, int index, const Flight& flight, Dice& dice);

/// Whether one straight drag makes the move.
bool HasClearWay(const World& world, const Move& move);

/// Where a piece may end up when an unsteady hand aims for `pose` and misses by `error`.
Pose Missed(const Piece& piece, const Pose& pose, Vec2 error);

}  // namespace LevelMaker
