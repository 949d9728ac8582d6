#pragma once

#include "platform/render/shape_controller.h"

class BoxCollider;

/// Marks, as a gizmo, the point of a box's outline that is nearest to `point`.
class test final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnDrawGizmos() override;

  Ref<Transform> point;
  Ref<Transform> lineStart;
  Ref<Transform> lineEnd;
  Ref<BoxCollider> boxCollider2D;
};

/// A geometry creator that refuses every call with `std::logic_error`.
class asd final : public ShapeGeometryCreator {
 public:
  int GetVertexArrayCount(const ShapeController& controller) const override;
  void MakeCreatorJob(const ShapeController& controller, Band& band) const override;
};

/// A geometry modifier that does the same.
class mo final : public ShapeGeometryModifier {
 public:
  void MakeModifierJob(const ShapeController& controller, Band& band) const override;
};
