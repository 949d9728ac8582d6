#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "art_builder/drawing.h"
#include "art_builder/image.h"

namespace art {

/// One image for each drawing, in order. Renders are kept in `cache`, a folder of their own, so
/// only drawings that have changed are rendered again. Throws if one cannot be rendered.
std::vector<Image> Rasterize(std::span<const Drawing> drawings, const std::filesystem::path& cache);

}  // namespace art
