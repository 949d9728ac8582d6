#pragma once

#include <vector>

#include "platform/render/renderer.h"

/// Draws a smooth line with round ends through its positions.
class LineRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  std::vector<Vec3> positions;
  float width = 0.1f;
  Color color;
  bool useWorldSpace = true;
};
