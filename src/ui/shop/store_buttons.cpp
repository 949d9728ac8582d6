/*
 * Connects the shop's controls to `IAPManager`: buttons pass their taps on as a purchase or a
 * restore, and a label follows the store's initialization. The components hook themselves up in
 * their first frame. Only the label listens to an event that belongs to the store and not to its
 * own button, so it must take its listener off when it is destroyed.
 */
#include "ui/shop/store_buttons.h"

#include "foundation/utils/listeners.h"
#include "platform/text/text.h"
#include "services/store/iap_manager.h"
#include "services/store/price_text.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/sorter.h"

void ButtonShop::Describe(Fields& fields) { fields("productId", productId)("button", button); }

void ButtonShop::OnFirstFrame() { button->onClick.AddListener({this, &ButtonShop::Buy}); }

void ButtonShop::Buy() { IAPManager::PurchaseProduct(productId); }

void RemoveAdsButton::Describe(Fields& fields) { fields("button", button); }

void RemoveAdsButton::OnFirstFrame() {
  button->onClick.AddListener({this, &RemoveAdsButton::OnClick});
}

void RemoveAdsButton::OnClick() { IAPManager::PurchaseProduct(IAPManager::removeAdsId); }

void IAPRestoreButton::Describe(Fields& fields) { fields("button", button)("sorter", sorter); }

void IAPRestoreButton::OnFirstFrame() {
  button->onClick.AddListener({this, &IAPRestoreButton::Restore});
  GetObject().SetActive(false);
  // Sorted after the button is hidden, so that the sorter finds it inactive.
  sorter->Sort(false);
}

void IAPRestoreButton::Restore() { IAPManager::Restore(); }

void PriceTextSetter::Describe(Fields& fields) {
  fields("productId", productId)("priceTextField", priceTextField);
}

void PriceTextSetter::OnReset() { priceTextField = GetComponent<Text>(); }

void PriceTextSetter::OnFirstFrame() {
  // Runs the setter at once too, so a label that appears after the store has initialized still
  // gets its price.
  Utils::AddListenerAndExecute(IAPManager::OnInitialize, {this, &PriceTextSetter::SetPriceText});
}

void PriceTextSetter::OnDestroy() {
  IAPManager::OnInitialize.RemoveListener({this, &PriceTextSetter::SetPriceText});
}

void PriceTextSetter::SetPriceText() {
  const Product* product =
      IAPManager::isInitialized() ? IAPManager::GetProduct(productId) : nullptr;
  if (!product) return priceTextField->SetText("Loading");
  priceTextField->SetText(ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(
      product->metadata, priceTextField->GetFont()));
}
