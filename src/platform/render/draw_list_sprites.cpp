// The ways in which a draw list lays a sprite over a rectangle.

#include <algorithm>

#include "platform/render/draw_list.h"

namespace {

constexpr int maxTiles = 64;
constexpr float maxSqueeze = 1.5f;

/// A stretch of one axis: fractions of the rectangle, and of the sprite that is shown there.
struct Slice {
  float from, to;
  float spriteFrom, spriteTo;
};

/// Cuts one axis into its two borders and the middle.
class Slices {
 public:
  /// Lengths are in sprite units.
  Slices(float length, float spriteLength, float low, float high, bool tiled, Vec2 shown)
      : shown(shown) {
    const float borderScale = 1 / std::max(length, low + high);
    const Slice middle{low * borderScale, 1 - high * borderScale, low / spriteLength,
                       1 - high / spriteLength};
    Add({0, middle.from, 0, middle.spriteFrom});
    const float tile = (spriteLength - low - high) / length;
    if (tiled && tile > 0) {
      AddTiles(middle, std::max(tile, 1.f / maxTiles));
    } else {
      Add(Cropped(middle, spriteLength / length));
    }
    Add({middle.to, 1, middle.spriteTo, 1});
  }

  std::span<const Slice> All() const { return {slices.data(), count}; }

 private:
  /// A slice that is squeezed hard would be sampled from a blurred copy of the atlas, and show as a
  /// seam; it gives up its ends instead.
  static Slice Cropped(const Slice& slice, float spriteOverRect) {
    const float room = maxSqueeze * (slice.to - slice.from) / spriteOverRect;
    const float cut = std::max(0.f, slice.spriteTo - slice.spriteFrom - room) / 2;
    return {slice.from, slice.to, slice.spriteFrom + cut, slice.spriteTo - cut};
  }

  void AddTiles(const Slice& middle, float tile) {
    for (int i = 0; i < maxTiles; ++i) {
      const float from = middle.from + static_cast<float>(i) * tile;
      const float to = middle.from + static_cast<float>(i + 1) * tile;
      Add({from, to, middle.spriteFrom, middle.spriteTo}, middle.to);
    }
  }

  void Add(const Slice& slice, float limit = 1) {
    const float from = std::max(slice.from, shown.x);
    const float to = std::min({slice.to, shown.y, limit});
    if (!(from < to)) return;
    const auto spriteAt = [&](float at) {
      return glm::mix(slice.spriteFrom, slice.spriteTo,
                      (at - slice.from) / (slice.to - slice.from));
    };
    slices[count++] = {from, to, spriteAt(from), spriteAt(to)};
  }

  Vec2 shown;
  std::array<Slice, maxTiles + 2> slices;
  std::size_t count = 0;
};

Vec2 PointAt(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

/// From the middle of the unit square to its edge, that many degrees clockwise from the top.
Vec2 SpokeAt(float degrees) {
  const Vec2 direction(std::sin(degrees * radiansPerDegree), std::cos(degrees * radiansPerDegree));
  return direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void DrawList::AddSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part) {
  AddPatch(sprite, rect, part, color, color);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, Color color, const Slicing& slicing) {
  if (!sprite) sprite = Sprite::White();
  const Vec2 size = glm::abs(rect.Size()) / slicing.unit;
  if (size.x == 0 || size.y == 0) return;
  const Border border = sprite.GetBorder();
  const Rect& shown = slicing.shown;
  const Slices columns(size.x, sprite.Size().x, border.left, border.right, slicing.tiled,
                       {shown.min.x, shown.max.x});
  const Slices rows(size.y, sprite.Size().y, border.bottom, border.top, slicing.tiled,
                    {shown.min.y, shown.max.y});
  const auto colorAt = [&](float x) {
    return slicing.rightColor ? Mix(color, *slicing.rightColor, x) : color;
  };
  for (const Slice& y : rows.All()) {
    for (const Slice& x : columns.All()) {
      AddPatch(sprite, {PointAt(rect, {x.from, y.from}), PointAt(rect, {x.to, y.to})},
               {{x.spriteFrom, y.spriteFrom}, {x.spriteTo, y.spriteTo}}, colorAt(x.from),
               colorAt(x.to));
    }
  }
}

void DrawList::AddPie(Sprite sprite, const Rect& rect, Color color, float startDegrees,
                      float sweepDegrees) {
  if (sweepDegrees >= 360) return AddSprite(sprite, rect, color);
  if (!(sweepDegrees > 0)) return;
  if (!sprite) sprite = Sprite::White();
  const auto vertex = [&](Vec2 spoke) {
    return Vertex{PointAt(rect, spoke + 0.5f), sprite.Uv(spoke + 0.5f), color};
  };

  // A fan with a blade for each side of the rectangle that the sweep reaches.
  const float start = WrapDegrees(startDegrees);
  const float end = start + sweepDegrees;
  for (float from = start; from < end;) {
    const float nextCorner = 90 * std::floor((from + 45.01f) / 90) + 45;
    const float to = std::min(nextCorner, end);
    AddTriangles(std::array{vertex(Vec2(0)), vertex(SpokeAt(from)), vertex(SpokeAt(to))},
                 std::array{0, 1, 2});
    from = to;
  }

  // Each cut fades out over a pixel.
  for (const auto& [degrees, side] : {std::pair(start, -1.f), std::pair(end, 1.f)}) {
    const Vec2 spoke = SpokeAt(degrees);
    const auto fringe = [&, out = DirectionOf(Vec2(spoke.y, -spoke.x)) * side](Vertex inner) {
      inner.position += out * pixelSize;
      inner.color.a = 0;
      return inner;
    };
    const Vertex hub = vertex(Vec2(0));
    AddQuad({hub, vertex(spoke), fringe(vertex(spoke)), fringe(hub)});
  }
}
