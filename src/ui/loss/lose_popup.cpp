/*
 * Runs the choice after a loss: pay coins to go on with the level, or give up a life and open it
 * again. KeepPlayingClicked takes the price and hands over to KeepPlaying, which does the
 * continuing and can also be called without payment. The price follows GameplayManager's retries,
 * which KeepPlaying raises, and both ways out add to consecutiveFails.
 */
#include "ui/loss/lose_popup.h"

#include <fmt/format.h>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "foundation/audio/audio_manager_extension.h"
#include "foundation/services.h"
#include "gameplay/boosters/booster_button_extra_ball.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/scene/scenes.h"
#include "platform/text/text.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

void LosePopup::Describe(Fields& fields) {
  fields("popup", popup)("keepPlayingButton", keepPlayingButton)("giveUpButton", giveUpButton);
  fields("playOnButtonText", playOnButtonText)("openAudio", openAudio);
}

int LosePopup::playOnCost() {
  return Rules::gameEconomy.PlayOnCost(GameplayManager::instance->retries);
}

void LosePopup::OnFirstFrame() {
  keepPlayingButton->onClick.AddListener({this, &LosePopup::KeepPlayingClicked});
  giveUpButton->onClick.AddListener({this, &LosePopup::GiveUp});
  counters.emplace();
  playOnButtonText->SetText(fmt::format("Keep Playing\n{} <sprite name=coin>", playOnCost()));
}

void LosePopup::Open() {
  popup->Open();
  AudioManagerExtension::Play(openAudio);
}

void LosePopup::KeepPlayingClicked() {
  User& user = User::cur();
  if (user.Gold() <= playOnCost()) {
    Services::popupManager()->OpenShop();
    return;
  }
  // The gold must be taken before KeepPlaying runs, because that raises retries, from which
  // playOnCost works out the price.
  user.SetGold(user.Gold() - playOnCost());
  KeepPlaying();
}

void LosePopup::KeepPlaying() {
  popup->Close();
  Scenes::FindFirst<BoosterButtonExtraBall>()->AddBalls(3);
  GameplayManager::instance->isGameOver = false;
  ++GameplayManager::instance->retries;
  ++GameplayManager::consecutiveFails;
}

void LosePopup::GiveUp() {
  ++GameplayManager::consecutiveFails;
  User& user = User::cur();
  // The life is paid before the level is opened again.
  user.lifeData.SetLifes(user.lifeData.Lifes() - 1);
  SceneTransitionManager::OpenLevel(user.Level(), true);
}
