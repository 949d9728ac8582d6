/*
 * Carries a popup from Open to its destruction in Close, with an optional task for whoever waits
 * on it. GameplayManager::openPopupCount is raised in the first frame and lowered in OnDestroy.
 */
#include "ui/popups/popup.h"

#include "foundation/tween/tween_utils.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/main_thread.h"
#include "ui/controls/button_base.h"

void Popup::Describe(Fields& fields) {
  fields("popupSettings", popupSettings)("panel", panel)("closeButtons", closeButtons);
  fields("backButtonAction", backButtonAction);
}

void Popup::Open() {
  if (open) return;
  open = true;
  GetObject().SetActive(true);
  Tweens::Kill(this, true);
  TweenUtils::DOScale(panel, popupSettings->panelOpenTD).SetId(this);
  if (backButtonAction != BackButtonAction::None) BackButtonManager::Listen(this);
}

Task<bool> Popup::OpenAsync() {
  if (open) return Task<bool>::Completed(true);
  // The promise must exist before Open, so that a close from then on finds it.
  Task<bool> closed = promise.emplace().GetTask();
  Open();
  return closed;
}

void Popup::Close(bool viaCloseButton) {
  if (!open) return;
  // Cleared first, so a listener that calls Close again during the steps below returns at once.
  open = false;
  Tweens::Kill(this, true);
  GetObject().SetActive(false);
  // Emptying the promise here keeps OnDestroy from completing it a second time with false.
  if (const auto awaited = std::exchange(promise, {})) awaited->Complete(true);
  BackButtonManager::Unlisten(this);
  if (viaCloseButton) OnClosedViaCloseButton.Raise();
  OnClosed.Raise();
  GetObject().Destroy();
}

void Popup::OnBackButtonPressed() {
  if (backButtonAction == BackButtonAction::Close) Close(true);
}

void Popup::OnFirstFrame() {
  for (const Ref<ButtonBase>& button : closeButtons) {
    button->onClick.AddListener({this, &Popup::CloseButtonClicked});
  }
  ++GameplayManager::openPopupCount;
  counted = true;
}

void Popup::OnDestroy() {
  // A popup destroyed before its first frame was not counted, and must not lower the count.
  if (counted) --GameplayManager::openPopupCount;
  BackButtonManager::Unlisten(this);
  // Not at once: whoever waits must not run on while a scene is being torn down.
  if (promise) MainThread::Post([awaited = *promise] { awaited.Complete(false); });
}
