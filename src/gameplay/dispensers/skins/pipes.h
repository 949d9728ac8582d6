#pragma once

#include <vector>

#include "gameplay/camera/view_fitted.h"

class DispenserDouble;
class SplinePath;
class SpriteRenderer;

/// Makes a pipe that starts at `bottomY` as high as reaches the top of the view.
void StretchToViewTop(SpriteRenderer& pipe, float bottomY);
/// Moves one knot of a pipe's path sideways.
void SetKnotX(SplinePath& path, int index, float x);

/// Runs a pipe from its object up to the top of the view.
class DispenserPipeTop final : public ViewFitted {
 public:
  void Describe(Fields& fields) override;

 private:
  void Fit() override;

  Ref<SpriteRenderer> sr;
};

/// Shapes one side pipe of a double dispenser, and the path of its balls, from the width.
class DispenserDouble_Pipe final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  float widthOffset = 0;
  bool isLeft = true;
  // Knot i lies multiplier * width / 2 + offset from the middle.
  std::vector<float> splinePointMultupliers;
  std::vector<float> splinePointOffsets;
  Ref<SpriteRenderer> sr;
  Ref<SplinePath> splineContainer;
  Ref<DispenserDouble> dispenserDouble;
};
