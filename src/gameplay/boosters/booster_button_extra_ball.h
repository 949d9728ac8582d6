#pragma once

#include "foundation/tween/tween_data.h"
#include "gameplay/boosters/booster_button_base.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/callback.h"
#include "platform/core/task.h"

class BallSkin;
class BoosterExtraBallScreenDarkener;
class IDispenser;

/// The booster that flies one more ball into every dispenser.
class BoosterButtonExtraBall final : public BoosterButtonBase {
 public:
  void Describe(Fields& fields) override;

  /// Flies `amount` balls into every dispenser, and as many pairs into every double one, one after
  /// another. Input is blocked until the last has landed. Spends nothing.
  Task<> AddBalls(int amount);

 private:
  void UseBooster() override;
  void OnConfirm();
  void OnCancel();

  std::vector<AnyTask> LaunchBalls(int amount);
  Task<> CreateBallVisual(int ballColor, Ref<IDispenser> dispenser, Action<> OnComplete);

  TweenDataFloat scaleUpTD;
  TweenDataVector3 moveTD;
  float goldDelayBetween = 0.5f;  // seconds from one ball to the next
  float fxPosRandomArea = 150;    // how far from the origin a ball may appear, in world units
  TweenDataVector3 dispenserScaleTD;
  Template<BoosterExtraBallScreenDarkener> screenDarkenerTemplate;
  Template<BallSkin> ballVisualTemplate;
  Template<> glowTemplate;
  AudioClip ballAppearAudio, ballDisappearAudio;

  Ref<BoosterExtraBallScreenDarkener> screenDarkener;
};
