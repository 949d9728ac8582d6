/*
 * Drives the do-not-sell popup: its localized texts, its switch and its tappable links. The switch
 * saves each change through `TarskGdprManager` at once, so closing has nothing to save and simply
 * destroys the popup. A new instance is therefore needed for each opening.
 */
#include "services/consent/custom_gdpr.h"

#include "platform/canvas/image.h"
#include "platform/canvas/toggle.h"
#include "platform/device/device.h"
#include "platform/scene/rect_element.h"
#include "platform/text/text.h"
#include "services/consent/consent_manager.h"
#include "services/consent/consent_texts.h"
#include "ui/controls/button_base.h"

void CustomGdpr::Describe(Fields& fields) {
  fields("headerText", headerText)("descriptionText", descriptionText)("acceptText", acceptText);
  fields("consentText", consentText)("acceptButton", acceptButton);
}

void CustomGdpr::OnCreate() {
  acceptButton->onClick.AddListener({this, &CustomGdpr::Close});
  // The manager is given a plain `this`, so `OnDestroy` has to take it back.
  BackButtonManager::Listen(this);
}

void CustomGdpr::OnDestroy() { BackButtonManager::Unlisten(this); }

void CustomGdpr::Open() {
  LocalizeTexts();
  GetObject().SetActive(true);
}

void CustomGdpr::Close() {
  GetObject().SetActive(false);
  GetObject().Destroy();
}

void CustomGdpr::LocalizeTexts() {
  const ConsentTexts& texts = ConsentTexts::For(Device::Language());
  headerText->SetText(texts.header);
  descriptionText->SetText(texts.Description());
  acceptText->SetText(texts.accept);
  consentText->SetText(texts.consent);
}

void CustomGdprSwitchToggle::Describe(Fields& fields) {
  fields("handle", handle)("backgroundImage", backgroundImage);
  fields("onBackground", onBackground)("offBackground", offBackground);
}

void CustomGdprSwitchToggle::OnCreate() {
  _toggle = GetComponent<Toggle>();
  _toggle->onValueChanged.AddListener({this, &CustomGdprSwitchToggle::OnSwitch});
  _handlePosition = handle->AnchoredPosition();
  // Comes last, because a stored true may call `OnSwitch` from here, which needs the listener
  // attached and the handle's off position recorded.
  _toggle->SetIsOn(TarskGdprManager::IsDoNotSell());
}

void CustomGdprSwitchToggle::OnSwitch(bool isOn) {
  TarskGdprManager::SetIsDoNotSell(isOn);
  backgroundImage->SetSprite(isOn ? onBackground : offBackground);
  // The on position mirrors the off position about the anchor: off at (-20, 0) gives on at (20,
  // 0).
  handle->SetAnchoredPosition(isOn ? -_handlePosition : _handlePosition);
}

void CustomGdprTermsAndPrivacyText::OnCreate() { _tmp = GetComponent<Text>(); }

void CustomGdprTermsAndPrivacyText::OnPointerTap(const PointerData& pointer) {
  // A tap beside the links finds none and opens nothing.
  if (const auto link = _tmp->LinkAt(pointer.worldPosition)) Device::OpenAddress(*link);
}
