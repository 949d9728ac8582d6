#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <vector>

#include "art_builder/drawing.h"
#include "art_builder/image.h"

namespace art {

/// Sprites start on multiples of this many pixels and repeat their edges at least this far out,
/// which keeps neighbours apart in two mip levels.
inline constexpr int atlasMargin = 4;

/// Every sprite on one sheet.
struct Atlas {
  Image sheet;
  std::vector<std::array<int, 4>> rects;  ///< x, y, width and height of each image, in order
};

/// Packs images into a sheet at most `side` pixels each way. Throws if they do not fit.
Atlas Pack(std::span<const Image> images, int side);

/// Writes `atlas.rgba` (the raw pixels) and `atlas.json` (where each drawing lies) into `folder`.
void Save(const Atlas& atlas, std::span<const Drawing> drawings,
          const std::filesystem::path& folder);

}  // namespace art
