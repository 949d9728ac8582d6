/*
 * Draws a character's outline into the shared glyph sheet as a distance field and remembers where
 * it went. The outline arrives in ems, is measured and moved into texels, and the finished bounds
 * are turned back into ems.
 */
#include "platform/text/glyph_images.h"

#include <fmt/format.h>

#include <optional>
#include <unordered_map>

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/render/glyph_sheet.h"
#include "platform/text/font.h"

namespace {

std::optional<GlyphImage> MakeImage(char32_t character) {
  if (character < U' ') return std::nullopt;
  std::vector<OutlineEdge> outline = Font::Default().Outline(character);
  if (outline.empty()) return std::nullopt;

  constexpr float scale = GlyphImage::texelsPerEm, spread = GlyphSheet::spread;
  Vec2 low = outline.front().from, high = low;
  for (const OutlineEdge& edge : outline) {
    low = glm::min(low, edge.to);
    high = glm::max(high, edge.to);
  }
  // Rounding outwards to whole texels, after adding the spread, leaves room for the field on all
  // sides.
  low = glm::floor(low * scale - spread);
  high = glm::ceil(high * scale + spread);

  // The sheet's rows run from the top down.
  const Affine toTexels{{scale, 0}, {0, -scale}, {-low.x, high.y}};
  for (OutlineEdge& edge : outline) edge = {toTexels.Point(edge.from), toTexels.Point(edge.to)};
  const int width = static_cast<int>(high.x - low.x), height = static_cast<int>(high.y - low.y);
  const std::optional<Rect> place =
      GlyphSheet::Add(width, height, MakeDistanceField(outline, width, height, spread));
  if (!place) {
    Log::Error(fmt::format("The glyph sheet has no room for U+{:04X}", std::uint32_t{character}));
    return std::nullopt;
  }
  // These are the rounded bounds, so the drawn rectangle matches the image texel for texel.
  return GlyphImage{*place, {low / scale, high / scale}};
}

}  // namespace

const GlyphImage* GlyphImage::Of(char32_t character) {
  auto& images = Immortal<std::unordered_map<char32_t, std::optional<GlyphImage>>>();
  const auto [entry, isNew] = images.try_emplace(character);
  // An empty result is kept too, so a failed character is not tried or logged again. Pointers
  // given out stay valid as the map grows, since rehashing does not move its elements.
  if (isNew) entry->second = MakeImage(character);
  return entry->second ? &*entry->second : nullptr;
}
