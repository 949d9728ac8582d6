#pragma once

#include "platform/canvas/graphic.h"
#include "platform/scene/fields.h"

/// The way in which a filled image grows.
enum class FillDirection { right, left, up, down };
constexpr auto EnumNames(FillDirection) { return Names("right", "left", "up", "down"); }

/// A sprite stretched over its rectangle, in nine slices if the sprite has borders; without a
/// sprite, a flat colour. Where content gives it no size, it takes the sprite's.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;
  Rect LocalBounds() const override;

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = value; }
  /// Gives its rectangle the sprite's size, and gathers stretched anchors into the lower one.
  void SetNativeSize();

  float FillAmount() const { return fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.f) : 0; }
  /// The part of its own space that it draws in, given its aspect and its fill.
  Rect DrawnRect() const;

 private:
  void OnValidate() override;
  void Paint(DrawList& list) override;
  Rect FilledPart() const;

  Sprite sprite;
  bool sliced = true;
  float borderScale = 1;
  bool keepAspect = false;  // Fits the whole sprite into the rectangle, unsliced.
  float fillAmount = 1;
  Vec2 fillRange{0, 1};  // The fractions of its length that the amounts 0 and 1 show.
  FillDirection fillDirection = FillDirection::right;
};
