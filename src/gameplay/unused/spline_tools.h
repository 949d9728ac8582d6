#pragma once

#include "platform/render/shape_controller.h"

namespace SplineUtils {

/// The point of the curve at `progress`, from 0 to 1, of which each stretch has an equal share.
Vec2 GetPoint(const ShapeSpline& spline, float progress);

}  // namespace SplineUtils

/// For tools that edit levels: rounds off a band that was laid out by hand.
class ShapeControllerExtensions final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Smoothen();
  /// A band follows its spline by itself, so there is nothing to fix.
  void FixMesh() {}

 private:
  Ref<ShapeController> shapeController;
  Ref<ShapeRenderer> shapeRenderer;
};
