#pragma once

#include "platform/scene/component.h"

class BoxCollider;

/// Fits four colliders round the view. Its object stands at the view's centre.
class Walls final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetWalls();

 private:
  void WhileEditing() override { SetWalls(); }
  void OnFirstFrame() override { SetWalls(); }

  float offset = 1;  // At 1, the inner faces lie on the view's edges.
  Ref<BoxCollider> left, right, top, bottom;
};
