#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/scene/component.h"

class Dispenser;
class FreeMoveForce;
class RopeHole;
class RopeTip;

/// Teaches the rope: all else is locked until its left tip is in the target hole.
class RopeTutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnHoleChanged(Ref<RopeHole> hole);

  TweenDataFloat scaleUpTD, scaleDownTD;
  TweenDataVector3 moveTD;
  Ref<Transform> finger, pos1, pos2;
  Ref<Dispenser> dispenser;
  Ref<FreeMoveForce> tipRight;
  Ref<RopeTip> tipLeft;
  Ref<RopeHole> targetHole;
};
