/*
 * Packs sprite images into one sheet and writes it out with a JSON index. Pack lets FindCells
 * choose the places, pastes each image with its margin and records where the image proper lies.
 * Save matches rectangles to drawings by position, so the images must have been given to Pack in
 * the drawings' order.
 */
#include "art_builder/atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <stdexcept>

#include "art_builder/files.h"

namespace art {
namespace {

/// Places are found on a grid of cells one margin wide, which aligns them for free.
std::vector<stbrp_rect> FindCells(std::span<const Image> images, int side) {
  // Rounds up to whole cells and adds a margin cell at either end: 10 pixels need 3 cells, so they
  // take 5, or 20 pixels.
  const auto cellsFor = [](int pixels) { return (pixels + atlasMargin - 1) / atlasMargin + 2; };
  std::vector<stbrp_rect> places(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    places[i].w = cellsFor(images[i].width);
    places[i].h = cellsFor(images[i].height);
  }
  const int cells = side / atlasMargin;
  // One node for each cell of width, which stb needs to pack without coarsening the widths.
  std::vector<stbrp_node> nodes(cells);
  stbrp_context packer;
  stbrp_init_target(&packer, cells, cells, nodes.data(), cells);
  if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) {
    throw std::runtime_error(
        fmt::format("the sprites do not fit in {0}x{0} pixels: lower a data-density", side));
  }
  // stb sorts the rectangles to pack them but restores their order, so places[i] still belongs to
  // images[i].
  return places;
}

/// Fills the whole of a place: the image, and around it the image's nearest pixel.
void Paste(const Image& image, const stbrp_rect& place, Image& sheet) {
  for (int y = 0; y < place.h * atlasMargin; ++y) {
    for (int x = 0; x < place.w * atlasMargin; ++x) {
      // For an image 10 wide in a place of 20, x from 0 to 4 reads column 0 and x from 13 to 19
      // reads column 9.
      sheet.At(place.x * atlasMargin + x, place.y * atlasMargin + y) =
          image.At(std::clamp(x - atlasMargin, 0, image.width - 1),
                   std::clamp(y - atlasMargin, 0, image.height - 1));
    }
  }
}

std::string Index(const Atlas& atlas, std::span<const Drawing> drawings) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < drawings.size(); ++i) {
    const Drawing& drawing = drawings[i];
    lines.push_back(fmt::format(R"("{}":{{"rect":[{}],"size":[{}],"pivot":[{}],"border":[{}]}})",
                                drawing.name, fmt::join(atlas.rects[i], ","),
                                fmt::join(drawing.size, ","), fmt::join(drawing.pivot, ","),
                                fmt::join(drawing.border, ",")));
  }
  return fmt::format("{{\"width\":{},\"height\":{},\"sprites\":{{\n{}\n}}}}\n", atlas.sheet.width,
                     atlas.sheet.height, fmt::join(lines, ",\n"));
}

}  // namespace

Atlas Pack(std::span<const Image> images, int side) {
  const std::vector<stbrp_rect> places = FindCells(images, side);
  int height = 0;
  for (const stbrp_rect& place : places) {
    // The sheet keeps its full width but is only as high as the lowest place reaches.
    height = std::max(height, (place.y + place.h) * atlasMargin);
  }
  Atlas atlas{Image{side, height}};
  for (size_t i = 0; i < images.size(); ++i) {
    Paste(images[i], places[i], atlas.sheet);
    // The added cell skips the margin, so the rectangle covers the image alone.
    atlas.rects.push_back({(places[i].x + 1) * atlasMargin, (places[i].y + 1) * atlasMargin,
                           images[i].width, images[i].height});
  }
  return atlas;
}

void Save(const Atlas& atlas, std::span<const Drawing> drawings,
          const std::filesystem::path& folder) {
  const std::vector<Pixel>& pixels = atlas.sheet.pixels;
  // The pixels go out without a header; their width and height are in the index.
  WriteFile(folder / "atlas.rgba",
            {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)});
  WriteFile(folder / "atlas.json", Index(atlas, drawings));
}

}  // namespace art
