/*
 * Hands out one free booster when the claim button is clicked. The claim stores the booster's flag
 * in the user's record, gives a reward of one through the reward manager and then closes the
 * popup.
 */
#include "gameplay/boosters/booster_unlocked_popup.h"

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "gameplay/boosters/booster_extensions.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"

std::string BoosterUnlockedPopup::FlagOf(Booster booster) {
  // The flag ends in the booster's own name, so a changed name would no longer match flags already
  // stored.
  return std::string("BoosterUnlocked_").append(NameOf(booster));
}

void BoosterUnlockedPopup::Describe(Fields& fields) {
  fields("booster", booster)("popup", popup)("claimButton", claimButton);
}

Task<bool> BoosterUnlockedPopup::Open() { return popup->OpenAsync(); }

void BoosterUnlockedPopup::OnRewardReach(int amount) {
  User::cur().AddBoosterAmount(booster, amount);
}

void BoosterUnlockedPopup::OnFirstFrame() {
  claimButton->onClick.AddListener({this, &BoosterUnlockedPopup::Claim});
}

void BoosterUnlockedPopup::Claim() {
  User::cur().flags.push_back(FlagOf(booster));
  Services::rewardManager()->GiveReward(BoosterExtensions::ToRewardType(booster), 1);
  popup->Close();
}
