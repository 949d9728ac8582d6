#include "platform/sdk/store.h"

#include <algorithm>

void StoreConfiguration::AddProduct(std::string_view id, ProductType type) {
  if (std::ranges::find(products, id, &Product::id) != products.end()) return;
  products.push_back({std::string(id), type});
}

std::string_view NameOf(InitializationFailureReason reason) {
  return reason == InitializationFailureReason::noProductsAvailable ? "NoProductsAvailable"
                                                                    : "PurchasingUnavailable";
}

std::string_view NameOf(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::userCancelled: return "UserCancelled";
    case PurchaseFailureReason::paymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::existingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::duplicateTransaction: return "DuplicateTransaction";
    default: return "ProductUnavailable";
  }
}
