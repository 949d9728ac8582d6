#pragma once

#include <vector>

#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/callback.h"
#include "platform/core/task.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"

class FloatingNumberUI;

/// How one family of rewards flies: a few icons pop up one after another and travel to a target.
class RewardMoveDataSO final : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  /// Flies `count` between two world positions, across scene loads if need be, and completes when
  /// every icon is done. Each reports its share, shown or not; the shares add up to `count`.
  /// `targetPanel` pulses at each landing for as long as it exists.
  Task<> CreateFxUI(int count, Vec2 startPos, Vec2 endPos, Template<Transform> rewardTemplate,
                    Ref<Transform> targetPanel, Action<int> OnSingleInstanceReach);

 private:
  Task<> CreateFxSingle(int amountIn, Template<Transform> iconTemplate, Vec2 startPos,
                        Vec2 anchoredPos, Vec2 endPos, Ref<Transform> targetPanel,
                        Ref<SceneObject> parent, Action<int> OnReach);
  void Pulse(Ref<Transform> targetPanel) const;

  TweenDataFloat scaleUpTD;
  TweenDataVector3 moveTD;  // Each icon writes its own target here.
  TweenDataFloat targetPanelScaleTD;
  int maxInstanceCount = 5;
  float delayBetweenInstances = 0.5f;      // seconds
  float instanceRandomStartPosDiff = 150;  // canvas units
  std::vector<Template<>> reachTargetFxTemplates;
  Template<FloatingNumberUI> textTemplate;
  AudioClip appearAudio;
  AudioClip reachTargetAudio;
};
