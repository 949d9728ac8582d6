#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

class ColliderButton;
class FreeMoveForce;
class ScrewHole;

/// Teaches screws: only the middle screw answers, and then only the left hole.
class ScrewTutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override { Teach(); }
  Task<> Teach();
  void PointAt(const ScrewHole& hole);
  void SetOthersEnabled(bool enabled);

  TweenDataFloat fingerScaleTD;
  Ref<Transform> finger;
  Ref<ColliderButton> dispenserButton;
  Ref<ScrewHole> screwHoleLeft, screwHoleMid, screwHoleRight;
  Ref<FreeMoveForce> obstacle;
  int tutorialStep = 0;  // Read by nothing.
};
