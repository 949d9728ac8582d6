/*
 * Serves the popups, toasts and input blocking that other code asks for through Services. Init
 * makes the object, OnCreate registers it if admitted, and from the first frame it listens for the
 * back key. The blocker shares GameplayManager::openPopupCount with the popups, so each show needs
 * its own hide.
 */
#include "ui/popups/popup_manager.h"

#include "foundation/services.h"
#include "gameplay/level/gameplay_manager.h"
#include "ui/popups/floating_text.h"
#include "ui/popups/popup.h"

PopupManager::BlockInput::BlockInput() : manager(Services::popupManager()) {
  manager->ShowInputBlocker();
}

// The service is gone before its scopes only when the program ends.
PopupManager::BlockInput::~BlockInput() {
  if (manager) manager->HideInputBlocker();
}

void PopupManager::Init() {
  if (const auto source = Template<PopupManager>::Find("PopupManager")) Instantiate(source);
}

void PopupManager::Describe(Fields& fields) {
  fields("inputBlocker", inputBlocker)("floatingTextTemplate", floatingTextTemplate);
  fields("canvas", canvas)("shopPopupTemplate", shopPopupTemplate);
  fields("adsRemovedPopupTemplate", adsRemovedPopupTemplate);
  fields("quitPopupTemplate", quitPopupTemplate);
}

void PopupManager::OnCreate() {
  if (Services::Admit(*this, Services::popupManager())) Services::ProvidePopupManager(this);
}

void PopupManager::OnFirstFrame() { BackButtonManager::Listen(this); }

void PopupManager::OnDestroy() { BackButtonManager::Unlisten(this); }

Task<bool> PopupManager::OpenShop() { return Instantiate(shopPopupTemplate)->OpenAsync(); }

Task<bool> PopupManager::OpenAdsRemovedPopup() {
  return Instantiate(adsRemovedPopupTemplate)->OpenAsync();
}

void PopupManager::ShowFloatingText(std::string text) {
  // There is nothing to remove before the first toast. One that is still fading in notices its
  // destruction in FloatingText::Init and stops there.
  if (lastFloatingText) lastFloatingText->GetObject().Destroy();
  lastFloatingText = Instantiate(floatingTextTemplate, {canvas->GetObject()});
  lastFloatingText->Init(std::move(text));
}

void PopupManager::ShowInputBlocker() {
  ++GameplayManager::openPopupCount;
  inputBlocker->SetActive(true);
}

// After two shows and one hide the blocker is inactive, but the count is still one up until the
// second hide. The count is lowered even when the blocker object no longer exists.
void PopupManager::HideInputBlocker() {
  --GameplayManager::openPopupCount;
  if (inputBlocker) inputBlocker->SetActive(false);
}

void PopupManager::OnBackButtonPressed() { Instantiate(quitPopupTemplate)->Open(); }
