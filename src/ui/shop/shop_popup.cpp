/*
 * Drops the ad offers from the shop as soon as ad removal is no longer on offer, and opens the
 * coin offer when the shop is destroyed.
 */
#include "ui/shop/shop_popup.h"

#include "data/player/user.h"
#include "ui/controls/sorter.h"
#include "ui/offers/ad_removal.h"
#include "ui/popups/popup.h"

void ShopPopup::Describe(Fields& fields) {
  fields("adOffersPanel", adOffersPanel)("contentSorter", contentSorter);
  fields("rewardedCoinOfferPopupTemplate", rewardedCoinOfferPopupTemplate);
}

// A shop opened by a tap is drawn once before its first frame.
void ShopPopup::OnCreate() { contentSorter->Sort(false); }

void ShopPopup::OnFirstFrame() {
  if (!IsAdRemovalOnOffer()) HideAdOffers();
  User::OnRemovedAdsChanged.AddListener({this, &ShopPopup::HideAdOffers});
  counters.emplace();
}

void ShopPopup::HideAdOffers() {
  adOffersPanel->SetActive(false);
  contentSorter->Sort(false);
}

void ShopPopup::OnDestroy() {
  counters.reset();
  // A shop that goes down together with its scene opens no offer; one destroyed by itself does.
  if (!IsGoingWithScene()) Instantiate(rewardedCoinOfferPopupTemplate)->Open();
  User::OnRemovedAdsChanged.RemoveListener({this, &ShopPopup::HideAdOffers});
}
