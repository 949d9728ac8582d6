/*
 * Packs glyph fields into one shared square sheet, shelf by shelf. `Add` copies a field in and
 * notes the first row touched; `TakeChanges` returns everything from that row down and forgets it.
 */
#include "platform/render/glyph_sheet.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/immortal.h"

namespace GlyphSheet {
namespace {

constexpr int gap = 1;

/// Glyphs stand side by side on shelves, each as tall as its tallest glyph.
struct Sheet {
  std::vector<std::uint8_t> texels;  // Down to the bottom of the last shelf.
  int x = gap;
  int shelfTop = gap;
  int shelfBottom = gap;
  std::optional<int> firstChangedRow;
};

}  // namespace

std::optional<Rect> Add(int width, int height, std::span<const std::uint8_t> texels) {
  Sheet& sheet = Immortal<Sheet>();
  const bool fitsOnShelf = sheet.x + width + gap <= side;
  const int x = fitsOnShelf ? sheet.x : gap;
  const int y = fitsOnShelf ? sheet.shelfTop : sheet.shelfBottom;
  // Checked before anything is changed, so a glyph that is refused leaves the sheet as it was.
  if (x + width + gap > side || y + height + gap > side) return std::nullopt;

  sheet.x = x + width + gap;
  sheet.shelfTop = y;
  sheet.shelfBottom = std::max(sheet.shelfBottom, y + height + gap);
  // Growing may move the texels, so rows from `TakeChanges` must be used before the next `Add`.
  sheet.texels.resize(static_cast<std::size_t>(sheet.shelfBottom) * side);
  for (int row = 0; row < height; ++row) {
    std::ranges::copy(texels.subspan(row * width, width), &sheet.texels[(y + row) * side + x]);
  }
  // Shelves only move down, so the first row noted is also the topmost.
  if (!sheet.firstChangedRow) sheet.firstChangedRow = y - gap;
  return Rect{Vec2(x, y), Vec2(x + width, y + height)};
}

Rows TakeChanges() {
  Sheet& sheet = Immortal<Sheet>();
  const std::optional<int> first = std::exchange(sheet.firstChangedRow, std::nullopt);
  if (!first) return {};
  return {*first, std::span(sheet.texels).subspan(static_cast<std::size_t>(*first) * side)};
}

}  // namespace GlyphSheet
