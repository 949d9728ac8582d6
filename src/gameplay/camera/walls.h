#pragma once

#include "gameplay/camera/view_fitted.h"

class BoxCollider;

/// Fits four colliders round the view. Its object stands at the view's centre.
class Walls final : public ViewFitted {
 public:
  void Describe(Fields& fields) override;
  void SetWalls();

 private:
  void Fit() override { SetWalls(); }

  float offset = 1;  // At 1, the inner faces lie on the view's edges.
  Ref<BoxCollider> left, right, top, bottom;
};
