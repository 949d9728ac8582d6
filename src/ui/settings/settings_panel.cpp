/*
 * Runs the quick settings panel and the two buttons around it. Gameplay_SettingsButton only has to
 * create the panel, whose first frame wires its buttons, starts the entry animation and raises
 * GameplayManager::openPopupCount. Closing destroys the object, and OnDestroy undoes the count and
 * the back key listening. The shop and the settings popup are opened after the panel is told to
 * close.
 */
#include "ui/settings/settings_panel.h"

#include "foundation/services.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/image.h"
#include "platform/scene/rect_element.h"
#include "ui/controls/button_base.h"
#include "ui/controls/sorter.h"
#include "ui/offers/ad_removal.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

void SettingsPanel::Describe(Fields& fields) {
  fields("bgShowTD", bgShowTD)("buttonShowTD", buttonShowTD)("panelShowTD", panelShowTD);
  fields("buttonShowDelay", buttonShowDelay)("closeButton", closeButton)("bg", bg);
  fields("panels", panels)("shopButton", shopButton)("removeAdsButton", removeAdsButton);
  fields("settingsButton", settingsButton)("buttonsSorter", buttonsSorter);
}

void SettingsPanel::OnFirstFrame() {
  BackButtonManager::Listen(this);
  closeButton->onClick.AddListener({this, &SettingsPanel::Close});
  ShowButtons();
  ++GameplayManager::openPopupCount;
  counted = true;
  shopButton->onClick.AddListener({this, &SettingsPanel::OpenShop});
}

void SettingsPanel::OnDestroy() {
  // Ends the tweens that ShowButtons marked with this panel as their id.
  Tweens::Kill(this);
  BackButtonManager::Unlisten(this);
  // A panel destroyed before its first frame has not raised the count, so it must not lower it.
  if (counted) --GameplayManager::openPopupCount;
}

void SettingsPanel::Close() { GetObject().Destroy(); }

void SettingsPanel::OpenShop() {
  Close();
  Services::popupManager()->OpenShop();
}

void SettingsPanel::ShowButtons() {
  // The order of this list is the order in which the buttons grow in: shop, ad removal if it is on
  // offer, then settings.
  std::vector<Ref<Transform>> buttons{shopButton->GetTransform()};
  if (IsAdRemovalOnOffer()) {
    buttons.push_back(removeAdsButton);
  } else {
    removeAdsButton->GetObject().SetActive(false);
    // Lays the buttons out again once the ad removal button is hidden.
    buttonsSorter->Sort(false);
  }
  buttons.push_back(settingsButton);

  TweenUtils::DOColorAlpha(Ref<Graphic>(bg), bgShowTD).SetId(this);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // With a delay of 0.1, three buttons start at 0, 0.1 and 0.2 seconds. Without ad removal,
    // settings moves up to 0.1 and leaves no pause.
    const float delay = buttonShowDelay * static_cast<float>(i);
    TweenUtils::DOScale(buttons[i], buttonShowTD).SetDelay(delay).SetId(this);
  }
  for (const Ref<RectElement>& panel : panels) TweenUtils::DOAnchorPosX(panel, panelShowTD);
}

void Gameplay_SettingsButton::Describe(Fields& fields) {
  fields("button", button)("settingsPanelTemplate", settingsPanelTemplate);
}

void Gameplay_SettingsButton::OnFirstFrame() {
  button->onClick.AddListener({this, [this] { Instantiate(settingsPanelTemplate); }});
}

void SettingsButton::Describe(Fields& fields) {
  fields("button", button)("settingsPanel", settingsPanel)("settingsPopup", settingsPopup);
}

void SettingsButton::OnFirstFrame() {
  button->onClick.AddListener({this, &SettingsButton::OnClick});
}

void SettingsButton::OnClick() {
  settingsPanel->Close();
  Instantiate(settingsPopup)->Open();
}
