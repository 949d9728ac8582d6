#pragma once

#include <string>

#include "data/economy/booster.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

class ButtonBase;
class Popup;

/// Presents a booster that the player has just reached, and gives the first one free.
class BoosterUnlockedPopup final : public Component {
 public:
  /// The flag that the record holds once that booster's gift has been claimed.
  static std::string FlagOf(Booster booster);

  void Describe(Fields& fields) override;

  /// Completes when it closes.
  Task<bool> Open();
  /// Adds to the stock, without a flight.
  void OnRewardReach(int amount);

 private:
  void OnFirstFrame() override;
  void Claim();

  Booster booster = Booster::newBlock;
  Ref<Popup> popup;
  Ref<ButtonBase> claimButton;
};
