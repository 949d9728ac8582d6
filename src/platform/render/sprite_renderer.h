#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/fields.h"

enum class DrawMode { simple, sliced, tiled };
constexpr auto EnumNames(DrawMode) { return Names("simple", "sliced", "tiled"); }

/// Draws a sprite with its pivot on its object.
///
/// Its property block may hold "_Arc1", the degrees of the sprite that are hidden, clockwise from
/// the top; and "_LeftColor" and "_RightColor", a gradient that multiplies its colour.
class SpriteRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = value; }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  /// The drawn size in local units: the sprite's own until one is set. In content it is `size`.
  Vec2 Size() const { return size.value_or(sprite.WorldSize()); }
  void SetSize(Vec2 value) { size = value; }

  /// Flips mirror it about the pivot.
  void SetFlipX(bool value) { flipX = value; }
  void SetFlipY(bool value) { flipY = value; }

  Rect LocalBounds() const override;
  void Draw(DrawList& list) override;

 private:
  Rect UnflippedRect() const;
  Affine Flip() const;

  Sprite sprite;
  Color color;
  DrawMode drawMode = DrawMode::simple;
  std::optional<Vec2> size;
  bool flipX = false;
  bool flipY = false;
};
