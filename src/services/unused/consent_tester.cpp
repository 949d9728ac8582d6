/*
 * Connects a panel's three buttons: one resets the consent, and the other two show and hide the
 * settings tab.
 */
#include "services/unused/consent_tester.h"

#include "platform/scene/scene_object.h"
#include "platform/sdk/consent.h"
#include "services/sdk_calls.h"
#include "ui/controls/button_base.h"

void TarskGdprTester::Describe(Fields& fields) {
  fields("resetConsentButton", resetConsentButton)("openSettingsButton", openSettingsButton);
  fields("closeSettingsButton", closeSettingsButton)("settingsTab", settingsTab);
}

void TarskGdprTester::OnCreate() {
  // The guard logs a failed reset, so that the exception does not pass through the click event.
  resetConsentButton->onClick.AddListener(
      [] { Guarded("Consent reset failed: ", [] { Sdk<ConsentSdk>().Reset(); }); });
  openSettingsButton->onClick.AddListener({this, [this] { settingsTab->SetActive(true); }});
  closeSettingsButton->onClick.AddListener({this, [this] { settingsTab->SetActive(false); }});
}
