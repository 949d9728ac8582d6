#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

class EdgeCollider;
class LineRenderer;

/// Draws a plain line wherever the pointer is pressed, in place of the last one.
class LineDrawer final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Empties the line and fills the ink.
  void ResetLine(Vec2 start);
  void AddPoint(Vec2 point);

  float maxLength = 10;  // The ink, in world units.
  bool isMaxLengthReached = false;
  float lengthLeft = 0;

 private:
  void OnFrame() override;
  void Extend(Vec2 point);

  float minDistance = 0.1f;
  Vec2 shadowOffset{0.1f, -0.1f};
  std::vector<Ref<LineRenderer>> lineRenderers;
  Ref<LineRenderer> shadowLineRenderer;
  Ref<EdgeCollider> edgeCollider;  // Optional.
};
