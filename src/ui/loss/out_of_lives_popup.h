#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/task.h"
#include "platform/scene/fields.h"

class ButtonBase;
class Popup;
class Text;

/// Stands before a level until the player has a life: bought, earned with a video or waited for.
class OutOfLivesPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Buys every life back, or opens the shop.
  void Refill();
  /// One life for a video.
  Task<> RefillWithRewarded();

 private:
  void OnFirstFrame() override;
  void UpdateLifeText();
  static int refillCost();

  Ref<Popup> popup;
  Ref<Text> lifesText;
  Ref<Text> timeLeftText;
  Ref<ButtonBase> refillButton;
  Ref<ButtonBase> refillWithRewardedButton;
  Ref<Text> refillButtonText;
  // Nothing drives these three.
  TweenDataFloat heartScaleUpTD;
  Ref<Text> title;
  Ref<Transform> heartIcon;
};
