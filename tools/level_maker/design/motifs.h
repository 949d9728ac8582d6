#pragma once

#include "level_maker/design/blueprint.h"

namespace LevelMaker {

/// One of the ways in which `mechanic` can fill a socket, as it stands when the level begins: a
/// piece, and perhaps scenery that goes with it. Whether it fits is for the caller to see.
std::vector<Piece> AnyMotif(Mechanic mechanic, const Socket& socket, Dice& dice);

/// A block that stoppers the tube, or a sticky curtain that drops balls into it.
Piece AnyMotifOver(const Piece& tube, Mechanic mechanic, Dice& dice);

/// Scenery for an empty stretch at the left, to be added with its mirror image.
std::vector<Piece> AnyTrim(bool mayBeSticky, Dice& dice);

}  // namespace LevelMaker
