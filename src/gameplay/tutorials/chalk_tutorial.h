#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

class Chalk;
class Dispenser;

/// Teaches the chalk: the dispenser is locked until the player has drawn a fair stroke.
class ChalkTutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override { Teach(); }
  void OnFrame() override;
  Task<> Teach();

  TweenDataFloat fingerScaleDownTD, fingerScaleUpTD;
  TweenDataVector3 fingerMoveTD;
  Ref<Dispenser> dispenser;
  Ref<Transform> finger, fingerStartPos, fingerEndPos;
  Ref<Chalk> chalk;
  bool isTutActive = true;
};
