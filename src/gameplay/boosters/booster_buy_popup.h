#pragma once

#include <optional>

#include "data/rewards/reward_manager.h"

class ButtonBase;
class Popup;
class Text;

/// Sells three of a booster for coins, or gives one for a video.
class BoosterBuyPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Completes when it closes.
  Task<bool> Open();

  Ref<Popup> popup;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { coinCounter.reset(); }

  int Price() const;
  void OnBuyClick();
  Task<> OnRewardedButtonClick();

  Booster booster = Booster::extraBall;
  Ref<ButtonBase> rewardedButton;
  Ref<ButtonBase> buyButton;
  Ref<Text> priceTextField;

  std::optional<RewardManager::CounterRequest> coinCounter;
};
