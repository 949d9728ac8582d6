#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/math.h"

/// The texture that holds the glyphs, as signed-distance fields: one byte a texel, 128 on a glyph's
/// edge, 255 at `spread` texels inside it and 0 as far outside. It needs no graphics context.
namespace GlyphSheet {

inline constexpr int side = 1024;
inline constexpr int spread = 8;

/// Stores a field, top row first, and returns its place for `DrawList::AddGlyph`; nothing when the
/// sheet is full.
std::optional<Rect> Add(int width, int height, std::span<const std::uint8_t> texels);

/// Whole rows of the sheet.
struct Rows {
  int first = 0;
  std::span<const std::uint8_t> texels;
};
/// For the painter: the rows that have changed since the last call.
Rows TakeChanges();

}  // namespace GlyphSheet
