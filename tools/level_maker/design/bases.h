#pragma once

#include "level_maker/design/blueprint.h"

/// The foot of a level: its tubes, and the walls, wings and gables between them.
namespace LevelMaker::Bases {

/// A row about the middle, in one of several styles, no wider than `widest` from first to last.
void Row(Blueprint& plan, float widest = 10);

/// Tubes all along the bottom, of which those stay where balls land.
void Slots(Blueprint& plan);

/// One or the other.
void Any(Blueprint& plan);

}  // namespace LevelMaker::Bases
