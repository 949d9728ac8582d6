/*
 * One button puts up a new popup from its template at each click, and that popup's own button
 * calls RestartLevel on the GameplayManager.
 */
#include "ui/loss/restart_level.h"

#include "gameplay/level/gameplay_manager.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"

void RestartLevelButton::Describe(Fields& fields) {
  fields("button", button)("restartLevelPopupTemplate", restartLevelPopupTemplate);
}

void RestartLevelButton::OnFirstFrame() {
  button->onClick.AddListener({this, &RestartLevelButton::OnClick});
}

void RestartLevelButton::OnClick() { Instantiate(restartLevelPopupTemplate)->Open(); }

void RestartLevelPopup::Describe(Fields& fields) { fields("button", button); }

void RestartLevelPopup::OnFirstFrame() {
  // Held until OnDestroy resets it, so the request lasts as long as the popup.
  lifeCounter.emplace(RewardManager::Counter::lives);
  button->onClick.AddListener({GameplayManager::instance, &GameplayManager::RestartLevel});
}
