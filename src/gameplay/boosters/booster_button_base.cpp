/*
 * Drives what the booster buttons have in common. Changes in the stock and in the rewards still
 * flying both lead to SetAmountVisual, which shows either the lock or the amount. A press passes
 * several checks in OnClick, then goes to the derived class's UseBooster if there is stock, or to
 * the buy popup if there is none.
 */
#include "gameplay/boosters/booster_button_base.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "foundation/utils/listeners.h"
#include "gameplay/boosters/booster_buy_popup.h"
#include "gameplay/boosters/booster_extensions.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/image.h"
#include "platform/scene/scenes.h"
#include "platform/text/text.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/screen_darkener.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

using BoosterExtensions::ToRewardType;

Ref<BoosterButtonBase> BoosterButtonBase::Find(::Booster booster) {
  for (const Ref<BoosterButtonBase>& candidate : Scenes::FindAll<BoosterButtonBase>()) {
    if (candidate->Booster() == booster) return candidate;
  }
  return {};
}

void BoosterButtonBase::Describe(Fields& fields) {
  fields("booster", booster)("button", button)("buyPopupTemplate", buyPopupTemplate);
  fields("amountPanel", amountPanel)("addPanel", addPanel)("amountField", amountField);
  fields("icon", icon)("lockedIcon", lockedIcon)("levelReqTextField", levelReqTextField);
  fields("buttonImage", buttonImage)("bgLocked", bgLocked);
}

bool BoosterButtonBase::isLocked() const {
  // Reaching the required level is enough: if it is 5, a player at level 4 finds the booster
  // locked and one at level 5 does not.
  return User::cur().Level() < Rules::general.boosterUnlockLevels.at(booster);
}

void BoosterButtonBase::OnFirstFrame() {
  Utils::AddListenerAndExecute(User::cur().OnBoostersChanged(),
                               {this, &BoosterButtonBase::SetAmountVisual});
  // A landing reward changes the number shown without changing the stock, so the stock event alone
  // would not refresh it.
  Services::rewardManager()->OnFloatingRewardChanged.AddListener(
      {this, &BoosterButtonBase::OnFloatingRewardChanged});
  button->onClick.AddListener({this, &BoosterButtonBase::OnClick});
  // Or a first press in the pulse of a landing reward would take that size for its own.
  button->SetStartScale(1);
}

void BoosterButtonBase::OnDestroy() {
  User::cur().OnBoostersChanged().RemoveListener({this, &BoosterButtonBase::SetAmountVisual});
  // The reward manager may already be gone when the button is destroyed, so it is tested first.
  if (const Ref<RewardManager> rewards = Services::rewardManager()) {
    rewards->OnFloatingRewardChanged.RemoveListener(
        {this, &BoosterButtonBase::OnFloatingRewardChanged});
  }
}

void BoosterButtonBase::OnClick() {
  if (!GameplayManager::instance->canMoveObstacles() || isLocked()) return;
  // One screen at a time: while a reward flies to the bar, the bar lies above an open one.
  if (Scenes::FindFirst<ScreenDarkener>()) return;
  // Counts the whole stock, including rewards still in flight, so this can differ from the number
  // on the button.
  if (User::cur().GetBoosterAmount(booster) > 0) {
    UseBooster();
  } else {
    Instantiate(buyPopupTemplate, {Services::popupManager()->GetObject()})->popup->Open();
  }
}

void BoosterButtonBase::OnFloatingRewardChanged(RewardType rewardType) {
  // Rewards of other types leave this button's number as it is.
  if (rewardType == ToRewardType(booster)) SetAmountVisual();
}

void BoosterButtonBase::SetAmountVisual() { isLocked() ? ShowLock() : ShowStock(); }

void BoosterButtonBase::ShowLock() {
  amountPanel->SetActive(false);
  addPanel->SetActive(false);
  icon->SetActive(false);
  lockedIcon->SetActive(true);
  buttonImage->SetSprite(bgLocked);
  levelReqTextField->SetText(
      fmt::format("Level {}", Rules::general.boosterUnlockLevels.at(booster)));
}

void BoosterButtonBase::ShowStock() {
  // The stock already includes rewards that are still flying, so they are held back until they
  // land: with 5 owned and 3 in flight the button shows 2, and with 3 owned and 3 in flight it
  // shows the plus.
  const int shown = User::cur().GetBoosterAmount(booster) -
                    Services::rewardManager()->GetFloatingRewardAmount(ToRewardType(booster));
  amountPanel->SetActive(shown > 0);
  addPanel->SetActive(shown <= 0);
  if (shown > 0) amountField->SetText(std::to_string(shown));
}
