#pragma once

#include <vector>

#include "platform/core/math.h"

/// Adds convex outlines, of at most `ConvexPiece::maxCorners` corners, that together fill a closed
/// path. Any path will do; some of the outlines may have no area.
void SplitIntoConvexParts(const std::vector<Vec2>& path, std::vector<std::vector<Vec2>>& parts);
