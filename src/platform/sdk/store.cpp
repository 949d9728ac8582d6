/*
 * Builds the list of products to ask the store about, with each id once, and names the store's
 * faults and refusals.
 */
#include "platform/sdk/store.h"

#include <algorithm>

void StoreConfiguration::AddProduct(std::string_view id, ProductType type) {
  if (std::ranges::find(products, id, &Product::id) != products.end()) return;
  products.push_back({std::string(id), type});
}

std::string_view NameOf(StoreFault reason) {
  return reason == StoreFault::nothingOnSale ? "NothingOnSale" : "Unreachable";
}

std::string_view NameOf(Refusal reason) {
  switch (reason) {
    case Refusal::cancelled: return "Cancelled";
    case Refusal::declined: return "Declined";
    case Refusal::sheetAlreadyOpen: return "SheetAlreadyOpen";
    case Refusal::alreadyOwned: return "AlreadyOwned";
    // Stands for notOnSale, the one refusal without a case of its own.
    default: return "NotOnSale";
  }
}
