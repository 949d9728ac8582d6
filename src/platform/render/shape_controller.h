#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/render/shape_spline.h"
#include "platform/render/sprite.h"

/// A vertex of the line along a band's middle.
struct BandPoint {
  Vec2 position;
  float halfWidth;
};
using Band = std::vector<BandPoint>;

class ShapeController;

/// Makes a band's geometry in place of the controller.
class ShapeGeometryCreator {
 public:
  virtual ~ShapeGeometryCreator() = default;
  /// How many vertices to make room for.
  virtual int GetVertexArrayCount(const ShapeController& controller) const = 0;
  /// Fills the empty `band`.
  virtual void MakeCreatorJob(const ShapeController& controller, Band& band) const = 0;
};

/// Changes a band's geometry once it is made.
class ShapeGeometryModifier {
 public:
  virtual ~ShapeGeometryModifier() = default;
  virtual void MakeModifierJob(const ShapeController& controller, Band& band) const = 0;
};

/// A band with round ends along an open spline, in its object's space.
class ShapeController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetCreator(std::shared_ptr<const ShapeGeometryCreator> value);
  void AddModifier(std::shared_ptr<const ShapeGeometryModifier> modifier);

  /// Made anew whenever the spline has changed.
  const Band& GetBand() const;

  /// Edit it freely.
  ShapeSpline spline;

 private:
  void FollowSpline() const;

  float thickness = 0.6f;  // At a height of 1.
  std::shared_ptr<const ShapeGeometryCreator> creator;
  std::vector<std::shared_ptr<const ShapeGeometryModifier>> modifiers;
  mutable Band band;
  mutable std::optional<ShapeSpline> bandSpline;  // What the band was made from.
};

/// Draws the band of its object's `ShapeController`.
class ShapeRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  Sprite sprite;  // Its middle column is the cross-section; empty for a flat colour.
  Color color;
};
