#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/render/stencil.h"

/// One colour tinted by another.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};  // In the atlas: see `Sprite::Uv`.
  Color color;
};

/// The look of a glyph. Lengths are texels of the glyph sheet, together at most its spread.
struct GlyphStyle {
  Color color;
  float weight = 0;    // How far it is thickened.
  float softness = 0;  // A blur of its edge, for shadows.
};

/// Gathers a frame's geometry, back to front, into as few batches as keep the picture the same.
/// It needs no graphics context. Colours are not premultiplied.
class DrawList {
 public:
  /// The map from the coordinates given below to the world.
  const Affine& GetTransform() const { return toWorld; }
  void SetTransform(const Affine& localToWorld);
  /// How long a pixel is in those coordinates.
  float PixelSize() const { return pixelSize; }

  /// Nothing that follows is drawn outside this rectangle of the world.
  void SetClip(std::optional<Rect> world);
  void SetStencil(Stencil value) { state.stencil = value; }

  /// The sprite stretched over `rect`; `part` picks a fraction of it. An empty sprite is white.
  void AddSprite(Sprite sprite, const Rect& rect, Color color, const Rect& part = whole);
  /// The same, with a colour that runs from left to right.
  void AddPatch(Sprite sprite, const Rect& rect, const Rect& part, Color left, Color right);

  struct Slicing {
    /// How long a sprite unit is. Borders shrink, in proportion, where the rectangle is too small.
    float unit = 1;
    /// Repeats the middle instead of stretching it.
    bool tiled = false;
    /// The fraction of the rectangle to show; the rest is cut away.
    Rect shown = whole;
    /// If set, the colour runs to this one from left to right.
    std::optional<Color> rightColor;
  };
  /// The sprite in nine slices over `rect`.
  void AddSliced(Sprite sprite, const Rect& rect, Color color, const Slicing& slicing);

  /// The slice of the sprite from `startDegrees` (0 is up) through `sweepDegrees`, both clockwise.
  void AddPie(Sprite sprite, const Rect& rect, Color color, float startDegrees, float sweepDegrees);

  /// Four corners, in order around the quad.
  void AddQuad(const std::array<Vertex, 4>& corners);
  /// Three indices to a triangle.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);

  /// The glyph at `place` in the glyph sheet, stretched over `rect`.
  void AddGlyph(const Rect& place, const Rect& rect, const GlyphStyle& style);

  // For the engine.

  enum class Shading : std::uint8_t { blended, opaque, untextured, glyph };
  struct State {
    Shading shading = Shading::blended;
    Stencil stencil;
    std::optional<Rect> clip;  // Screen coordinates.
    bool operator==(const State&) const = default;
  };
  using Bytes = std::array<std::uint8_t, 4>;
  struct PackedVertex {
    Vec2 position;  // Screen coordinates.
    Vec2 uv;
    Bytes color;  // Premultiplied.
    Vec2 ramp;    // Slope and offset from a glyph's field to its coverage.
  };
  struct Batch {
    State state;
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
  };

  /// Empties the list, keeping its memory, for a frame that shows `view` on the screen.
  void Begin(const Rect& view);
  /// Readies the list for the next renderer.
  void Reset(const Affine& localToWorld);
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

  static constexpr Rect whole{Vec2(0, 0), Vec2(1, 1)};

 private:
  static constexpr int gridColumns = 48;
  static constexpr int gridRows = 96;

  PackedVertex Pack(const Vertex& vertex) const;
  void Append(Shading shading, std::span<const PackedVertex> vertices,
              std::span<const int> indices);
  Batch& BatchFor(const Rect& screenBounds);

  Affine worldToScreen, toWorld, toScreen;
  float pixelSize = 1;
  Rect screen;
  State state;
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  std::vector<PackedVertex> packed;
  // For each cell of the screen, the last batch that draws there.
  std::array<std::array<std::uint16_t, gridColumns>, gridRows> lastBatchAt{};
};
