#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

class LineCollider;
class ShapeController;

/// Builds a stroke as a smooth band, and counts its ink. Its object lies at the world's origin.
class LineDrawer2 final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Sets the ink, in world units.
  void Init(float ink);
  void BeginDrawing(Vec2 point) { ResetLine(point); }
  /// The stroke becomes that one point, with all its ink and nothing solid.
  void ResetLine(Vec2 point);
  /// Extends the stroke towards the point, as far as the ink goes.
  void Draw(Vec2 point);
  /// Makes the stroke so far solid.
  void EndDrawing();
  void AddPoint(Vec2 point);

  float GetLength() const;
  float lengthLeft() const { return inkLeft; }

  /// Gives a point the tangents that lead smoothly through it; an end gets none.
  static void Smoothen(ShapeController& controller, int pointIndex, const SceneObject& object);
  /// At the ends of the spline, the index itself.
  static int GetNextPointIndex(int index, const ShapeController& controller);
  static int GetPreviousPointIndex(int index, const ShapeController& controller);

  /// Raised once the point that uses up the ink has been added.
  Event<> OnMaxLengthReached;

 private:
  void OnDrawGizmos() override;

  float minDistance = 0.1f;  // between points
  float maxLength = 10;
  float smoothness = 0.33f;  // Read by nothing.
  float heigth = 0.5f;       // A factor of the bands' thickness.
  /// The stroke, and then whatever else takes its shape, such as a shadow.
  std::vector<Ref<ShapeController>> shapeControllers;
  Ref<LineCollider> lineCollider;

  bool isMaxLengthReached = false;
  float inkLeft = 0;
};
