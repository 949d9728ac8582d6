#pragma once

#include "platform/scene/component.h"

class CircleCollider;
class PolygonCollider;
class ShapeController;

/// Makes a drawn band solid: polygons along it, and a true circle at each end.
class LineCollider final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Bakes the band as it is now.
  void SetCollider();
  /// Nothing is solid until the next bake.
  void Clear();

 private:
  Ref<PolygonCollider> polygonCollider;
  Ref<ShapeController> targetShape;
  Ref<CircleCollider> circleColliderStart, circleColliderEnd;
};
