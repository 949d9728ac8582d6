/*
 * Keeps the button hidden until the privacy entry for this device is known, then lets a click open
 * the popup or the consent form accordingly.
 */
#include "services/consent/privacy_settings_button.h"

#include "services/consent/custom_gdpr.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/sorter.h"

void PrivacySettingsButton::Describe(Fields& fields) {
  fields("button", button)("buttonGO", buttonGO)("sorter", sorter);
  fields("customGdprPopupTemplate", customGdprPopupTemplate);
}

void PrivacySettingsButton::OnCreate() {
  button->onClick.AddListener({this, &PrivacySettingsButton::OnClick});
  // Hidden first, since the lookup may wait for the network. If it fails, the button simply stays
  // hidden.
  SetShown(false);
  ShowIfOffered();
}

Task<> PrivacySettingsButton::ShowIfOffered() {
  gdprType = co_await TarskGdprManager::GetGdprType();
  if (gdprType != TarskGdprType::None) SetShown(true);
}

void PrivacySettingsButton::SetShown(bool shown) {
  buttonGO->SetActive(shown);
  sorter->Sort(false);
}

void PrivacySettingsButton::OnClick() {
  if (gdprType == TarskGdprType::Custom) {
    Instantiate(customGdprPopupTemplate)->Open();
  } else if (gdprType == TarskGdprType::Default) {
    TarskGdprManager::ShowPrivacyOptionsForm();
  }
}
