#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

/// A straight piece of a closed outline.
struct OutlineEdge {
  Vec2 from, to;
};

/// For each pixel, row by row from y = 0, how far its middle lies inside the outline: 0 is `spread`
/// pixels or more outside, 255 as far inside.
std::vector<std::uint8_t> MakeDistanceField(std::span<const OutlineEdge> outline, int width,
                                            int height, float spread);
