/*
 * Turns shapes given in local coordinates into screen-space vertices, gathered into batches that
 * share shading, stencil and clip. `Begin` must open each frame; `Reset` or `SetTransform` then
 * chooses the local coordinates. The methods that add geometry end in `Append`, which drops what
 * falls outside the clip and asks `BatchFor` where the rest belongs. `BatchFor` keeps the
 * back-to-front order with a coarse grid that remembers the last batch drawn in each cell.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/bounds.h"
#include "platform/render/glyph_sheet.h"
#include "platform/render/screen.h"

namespace {

constexpr std::array quadIndices{0, 1, 2, 0, 2, 3};

DrawList::Bytes Premultiply(Color color) {
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  // Adding 0.5 makes the cast round: a channel of 1 at alpha 0.5 becomes 128.
  const auto byte = [alpha](float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and this is cheaper.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Rect BoundsOf(std::span<const DrawList::PackedVertex> vertices) {
  // Needs at least one vertex to start from.
  Rect bounds{vertices.front().position, vertices.front().position};
  for (const DrawList::PackedVertex& vertex : vertices) {
    bounds = Union(bounds, {vertex.position, vertex.position});
  }
  return bounds;
}

// Absolute, because a flipped rectangle has a negative side.
float Area(const Rect& rect) { return std::abs(rect.Size().x * rect.Size().y); }

DrawList::Shading CheapestShading(Sprite sprite, Color left, Color right) {
  using enum DrawList::Shading;
  if (sprite == Sprite::White()) return untextured;
  return sprite.IsOpaque() && left.a >= 1 && right.a >= 1 ? opaque : blended;
}

/// The slope and offset that turn a field's value into how much of a pixel the glyph covers, once
/// it is grown by `growth` texels and its edge is spread over `blur`.
Vec2 CoverageRamp(float growth, float blur) {
  // The field, read as 0 to 1, spans twice `spread` texels, so this slope makes coverage run from
  // 0 to 1 over `blur` texels.
  const float slope = 2 * GlyphSheet::spread / blur;
  // Puts coverage 0.5 on the glyph's edge, at 128 / 255, before growth. Without growth and with a
  // blur of 1, the slope is 16 and the offset about -7.53.
  const float offset = 0.5f + growth / blur - slope * 128 / 255;
  return {slope, std::min(offset, 0.f)};  // Any more, and the glyph's whole box would show.
}

}  // namespace

void DrawList::Begin(const Rect& view) {
  screen = {Vec2(0), Screen::Size()};
  const Vec2 scale = screen.max / view.Size();
  // Sends `view.min` to (0, 0) and `view.max` to the screen's size. A view from -12 to 12 on 480
  // pixels gets scale 20 and offset 240.
  worldToScreen = {{scale.x, 0}, {0, scale.y}, -view.min * scale};
  batchCount = 0;
  lastBatchAt = {};
  Reset({});
}

void DrawList::Reset(const Affine& localToWorld) {
  // Drops the clip and stencil as well, so those must be set after this call.
  state = {};
  SetTransform(localToWorld);
}

void DrawList::SetTransform(const Affine& localToWorld) {
  toWorld = localToWorld;
  toScreen = worldToScreen * localToWorld;
  // The root of the determinant is the mean scale of the two axes. The lower limit avoids dividing
  // by zero when a transform is flattened.
  pixelSize = 1 / std::max(std::sqrt(std::abs(Cross(toScreen.x, toScreen.y))), 0.0001f);
}

void DrawList::SetClip(std::optional<Rect> world) {
  state.clip.reset();
  if (!world) return;
  // Mapped corner by corner, so that an inverted rectangle stays empty.
  state.clip = Intersection(screen, {glm::round(worldToScreen.Point(world->min)),
                                     glm::round(worldToScreen.Point(world->max))});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) { AddTriangles(corners, quadIndices); }

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.empty()) return;
  packed.clear();
  for (const Vertex& vertex : vertices) packed.push_back(Pack(vertex));
  Append(Shading::blended, packed, indices);
}

void DrawList::AddPatch(Sprite sprite, const Rect& rect, const Rect& part, Color left,
                        Color right) {
  if (left.a <= 0 && right.a <= 0) return;
  if (!sprite) sprite = Sprite::White();
  const Rect uv{sprite.Uv(part.min), sprite.Uv(part.max)};
  const std::array corners{Pack({rect.min, uv.min, left}),
                           Pack({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, right}),
                           Pack({rect.max, uv.max, right}),
                           Pack({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, left})};
  // A cheaper shading is worth a batch of its own only for something large.
  const bool large = Area(rect) / (pixelSize * pixelSize) > Area(screen) / 4;
  // Dividing by a pixel's area has turned local units into pixels: on a 1000 by 800 screen, large
  // means over 200,000 of them.
  Append(large ? CheapestShading(sprite, left, right) : Shading::blended, corners, quadIndices);
}

void DrawList::AddGlyph(const Rect& place, const Rect& rect, const GlyphStyle& style) {
  if (Area(place) == 0 || Area(rect) == 0) return;
  // A glyph of 32 by 32 texels over 2 by 2 units has 16 texels a unit; with a pixel size of 0.05
  // that makes 0.8 texels a pixel. Used as the blur, it smooths the edge over one pixel.
  const float pixel = pixelSize * std::sqrt(Area(place) / Area(rect));  // In texels.
  const Vec2 ramp = CoverageRamp(style.weight, pixel + style.softness);
  const Bytes color = Premultiply(style.color);
  const auto corner = [&](float x, float y, float u, float v) {
    return PackedVertex{toScreen.Point({x, y}), Vec2(u, v) / static_cast<float>(GlyphSheet::side),
                        color, ramp};
  };
  // The sheet's rows run downwards, so the bottom corners take `place.max.y`.
  const std::array corners{corner(rect.min.x, rect.min.y, place.min.x, place.max.y),
                           corner(rect.max.x, rect.min.y, place.max.x, place.max.y),
                           corner(rect.max.x, rect.max.y, place.max.x, place.min.y),
                           corner(rect.min.x, rect.max.y, place.min.x, place.min.y)};
  Append(Shading::glyph, corners, quadIndices);
}

DrawList::PackedVertex DrawList::Pack(const Vertex& vertex) const {
  return {toScreen.Point(vertex.position), vertex.uv, Premultiply(vertex.color)};
}

void DrawList::Append(Shading shading, std::span<const PackedVertex> vertices,
                      std::span<const int> indices) {
  const Rect bounds = Intersection(BoundsOf(vertices), state.clip.value_or(screen));
  // Written as a negation so that NaN bounds are rejected along with empty ones. What passes lies
  // within the screen, as the grid lookup requires.
  if (!(bounds.min.x < bounds.max.x && bounds.min.y < bounds.max.y)) return;
  // Has to be set before `BatchFor`, which compares the whole state.
  state.shading = shading;
  Batch& batch = BatchFor(bounds);
  const auto first = static_cast<std::uint32_t>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  // Indices count from the batch's first vertex: a second quad gets 4, 5, 6, 4, 6, 7.
  for (const int index : indices) batch.indices.push_back(first + index);
}

// Order matters only between things that overlap. So geometry joins the first batch of its kind
// that is not drawn before anything it covers, and labels scattered among sprites share one batch.
DrawList::Batch& DrawList::BatchFor(const Rect& screenBounds) {
  const Vec2 cellsPerPixel = Vec2(gridColumns, gridRows) / screen.max;
  // With cells 20 pixels wide, bounds from 30 to 70 cover columns 1 to 3, and `end` is 4.
  const glm::ivec2 first(screenBounds.min * cellsPerPixel);
  const glm::ivec2 end =
      glm::min(glm::ivec2(screenBounds.max * cellsPerPixel) + 1, glm::ivec2(gridColumns, gridRows));
  // The latest batch in any covered cell is the earliest that may be joined. If that is batch 2
  // and the state matches batches 1 and 4, the geometry goes into 4; without a match, a new batch
  // is opened.
  std::uint16_t index = 0;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) index = std::max(index, lastBatchAt[y][x]);
  }
  while (index < batchCount && batches[index].state != state) ++index;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) lastBatchAt[y][x] = index;
  }
  if (index == batchCount) {
    // Batches left from earlier frames are reused before the vector grows. Growth may move them,
    // so the returned reference holds only until the next call.
    if (++batchCount > batches.size()) batches.emplace_back();
    batches[index].state = state;
    batches[index].vertices.clear();
    batches[index].indices.clear();
  }
  return batches[index];
}
