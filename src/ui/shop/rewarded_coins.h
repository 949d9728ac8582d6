#pragma once

#include "platform/core/task.h"
#include "platform/scene/fields.h"

class ButtonBase;
class Popup;
class Text;

/// The shop's item that pays coins for a video, as often as the player likes.
class Shop_RewardedCoinPack final : public Component {
 public:
  void Describe(Fields& fields) override;

  Task<> WatchAd();

 private:
  void OnFirstFrame() override;

  Ref<Text> amountTextField;
  Ref<ButtonBase> button;
};

/// Offers coins for one more video after the shop has closed.
class RewardedCoinOfferPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  Task<> WatchAd();

 private:
  void OnFirstFrame() override;

  Ref<Popup> popup;
  Ref<ButtonBase> rewardedButton;
  Ref<Text> coinAmountText;
};
