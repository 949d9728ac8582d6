/*
 * Opens a prompt whose button flags the user, opens the store page and closes the prompt.
 */
#include "ui/offers/rate_us_popup.h"

#include "data/player/user.h"
#include "platform/device/device.h"
#include "ui/controls/button_base.h"
#include "ui/popups/popup.h"

void RateUsPopup::Describe(Fields& fields) { fields("popup", popup)("rateButton", rateButton); }

void RateUsPopup::OnFirstFrame() { rateButton->onClick.AddListener({this, &RateUsPopup::Rate}); }

Task<bool> RateUsPopup::OpenAsync() { return popup->OpenAsync(); }

void RateUsPopup::Rate() {
  // Set on the click alone, as no rating is reported back here.
  User::cur().flags.emplace_back(ratedFlag);
  Device::OpenAddress("market://details?id=" + Device::AppId());
  popup->Close();
}
