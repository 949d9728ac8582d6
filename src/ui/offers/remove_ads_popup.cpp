/*
 * Hears of purchases through OnBeforeProductPurchased and closes its popup for either of the two
 * products that remove ads; other products leave it open.
 */
#include "ui/offers/remove_ads_popup.h"

#include "services/store/iap_manager.h"
#include "ui/popups/popup.h"

void RemoveAdsPopup::Describe(Fields& fields) { fields("popup", popup); }

void RemoveAdsPopup::OnFirstFrame() {
  IAPManager::OnBeforeProductPurchased.AddListener({this, &RemoveAdsPopup::BeforePurchase});
}

Task<> RemoveAdsPopup::BeforePurchase(const Product& product) {
  if (product.id == IAPManager::removeAdsId || product.id == IAPManager::removeAdsBundleId) {
    popup->Close();
  }
  return Task<>::Completed();
}
