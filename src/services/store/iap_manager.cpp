/*
 * Runs the store from start-up to confirmed purchase. The listener forwards the store's callbacks
 * to the manager's private methods, where a delivery goes from ProcessPurchase to Fulfil, which
 * grants, saves and confirms in that order. Three static sets of ids carry the state between these
 * steps: what was tapped, what is being granted, and which transactions were already taken.
 * Failures of store calls made under Guarded are logged and do not reach the caller.
 */
#include "services/store/iap_manager.h"

#include <fmt/format.h>

#include "data/player/user.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "services/sdk_calls.h"
#include "services/store/grant_journal.h"
#include "services/store/product_grants.h"

// Nested so that it can reach the manager's private methods, which lets the manager itself stay a
// purely static class.
class IAPManager::StoreListener final : public StoreObserver {
  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override {
    IAPManager::OnInitialized(controller, extensions);
  }
  void OnInitializeFailed(StoreFault reason) override { IAPManager::OnInitializeFailed(reason); }
  void OnInitializeFailed(StoreFault reason, const std::string& message) override {
    IAPManager::OnInitializeFailed(reason, message);
  }
  DeliveryAnswer ProcessPurchase(const Purchase& purchase) override {
    return IAPManager::ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(const Product& product, Refusal reason) override {
    IAPManager::OnPurchaseFailed(product, reason);
  }
  void OnPurchaseFailed(const Product& product, const ExplainedRefusal& description) override {
    IAPManager::OnPurchaseFailed(product, description);
  }
};

IAPManager::StoreListener IAPManager::storeListener;

namespace {

// ItemsOf matches purchases against the same id lists, so an id sold here but absent from them
// would be paid for and yield no items.
StoreConfiguration Catalogue() {
  StoreConfiguration catalogue;
  for (const auto id : IAPManager::bundleIds) catalogue.AddProduct(id, ProductType::consumable);
  for (const auto id : IAPManager::goldPackIds) catalogue.AddProduct(id, ProductType::consumable);
  catalogue.AddProduct(IAPManager::removeAdsId, ProductType::nonConsumable);
  // This one is among the bundles too, and so stays a consumable.
  catalogue.AddProduct(IAPManager::removeAdsBundleId, ProductType::nonConsumable);
  return catalogue;
}

/// The store delivers ad removal at every start; only a record that has lost it needs it again.
bool IsAlreadyInRecord(const Purchase& purchase) {
  // All three conditions must hold. A restored purchase of another product, or ad removal missing
  // from the record, goes on to be granted.
  return purchase.isRestored && purchase.product.id == IAPManager::removeAdsId &&
         User::cur().RemovedAds();
}

}  // namespace

// A failure ends in the log and the task still completes, so awaiting it does not prove that the
// store is ready; OnInitialize does.
Task<> IAPManager::Init() {
  QRNDebug::Log("IAP initializing...");
  try {
    co_await Sdk<StoreSdk>().InitializeCore();
    Sdk<StoreSdk>().Initialize(storeListener, Catalogue());
  } catch (...) {
    ReportFailure("IAP initialization failed: ");
  }
}

void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  QRNDebug::Log("IAP is ready.");
  m_StoreController = &controller;
  m_ExtensionProvider = &extensions;
  storeGame = LifecycleEmitter::instance;
  // Set after the pointers and before the event, so that a listener can already call GetProduct or
  // PurchaseProduct.
  initialized = true;
  OnInitialize.Raise();
}

void IAPManager::OnInitializeFailed(StoreFault reason) { OnInitializeFailed(reason, {}); }

void IAPManager::OnInitializeFailed(StoreFault reason, const std::string& message) {
  QRNDebug::LogWarning(fmt::format("IAP failed to start: {} {}", NameOf(reason), message));
  initialized = false;
}

void IAPManager::RequireReady() {
  if (!isInitialized()) throw std::logic_error("the store is not ready");
}

const Product* IAPManager::GetProduct(std::string_view productId) {
  RequireReady();
  return m_StoreController->FindProduct(productId);
}

// Every refusal is only logged, so a caller gets no result and learns of success through
// OnProductPurchased.
void IAPManager::PurchaseProduct(std::string_view productId) {
  const auto refuse = [&](std::string_view why) {
    QRNDebug::LogWarning(fmt::format("IAPManager_PurchaseProduct({}) failed: {}", productId, why));
  };
  if (!isInitialized()) return refuse("Not initialized");
  const Product* product = GetProduct(productId);
  if (!product) return refuse("Product not found");
  if (pendingPurchases.contains(productId)) return refuse("Product request already in progress");

  // Recorded before the call, so that a delivery or refusal arriving during it finds the id. If
  // the call throws, the id is taken out again.
  startedPurchases.insert(product->id);
  if (!Guarded("IAP failed: ", [&] { m_StoreController->StartPurchase(product->id); })) {
    startedPurchases.erase(product->id);
  }
}

DeliveryAnswer IAPManager::ProcessPurchase(const Purchase& purchase) {
  QRNDebug::LogFormat("[IAP] Delivered {0}, transaction {1}, restored {2}", purchase.product.id,
                      purchase.transactionId, purchase.isRestored);
  // Erasing tells whether the id was there, and clears the tap in the same step. The answer
  // affects only the log.
  const bool wasTapped = startedPurchases.erase(purchase.product.id) > 0;
  QRNDebug::Log(wasTapped ? "[IAP] Request received from a button"
                          : "[IAP] Request received from restore");
  // Tapped or not, it has been paid for.
  if (!IsAlreadyInRecord(purchase) && takenTransactions.insert(purchase.transactionId).second) {
    // The id stays here until Fulfil has saved the record or the store reports a failure, and
    // PurchaseProduct refuses it meanwhile.
    pendingPurchases.insert(purchase.product.id);
    Fulfil(purchase);
  }
  // Fulfil may still be waiting at this point, so the store is told to keep the purchase open
  // until ConfirmPendingPurchase.
  return DeliveryAnswer::pending;
}

// Takes the purchase by value because the coroutine can outlive the store's reference; `product`
// refers into that copy.
Task<> IAPManager::Fulfil(Purchase purchase) {
  const Product& product = purchase.product;
  co_await OnBeforeProductPurchased.Invoke(product);
  co_await GrantPurchase(purchase);
  // Leaving here skips the confirmation and keeps the journal entry. The id also stays in
  // pendingPurchases, so a new tap on the product is refused.
  if (!User::SaveUser()) {
    Log::Error("The record could not be saved, so " + product.id + " stays unconfirmed.");
    co_return;
  }
  pendingPurchases.erase(product.id);
  Guarded("IAP confirmation failed: ", [&] {
    // The game may have ended during the awaits above. Throwing inside the guard then skips both
    // the confirmation and the journal clean-up.
    RequireReady();
    m_StoreController->ConfirmPendingPurchase(purchase);
    // Must follow the confirmation: while the store can still deliver this transaction, its count
    // is what prevents a second grant.
    GrantJournal::Forget(purchase.transactionId);
  });
  OnProductPurchased.Raise(product);
}

void IAPManager::OnPurchaseFailed(const Product& product, Refusal reason) {
  QRNDebug::LogWarningFormat("IAP failed: {0}", NameOf(reason));
  Forget(product);
}

void IAPManager::OnPurchaseFailed(const Product& product, const ExplainedRefusal& description) {
  QRNDebug::LogWarningFormat("Purcase failed for {0}: {1}-{2}", product.id,
                             NameOf(description.reason), description.message);
  Forget(product);
}

// Without this, a failed product would stay marked as pending and could not be tapped again.
void IAPManager::Forget(const Product& product) {
  startedPurchases.erase(product.id);
  pendingPurchases.erase(product.id);
}

void IAPManager::Restore() {
  // Outside the guard on purpose of reaching the caller, whereas an exception from the store call
  // itself is only logged.
  RequireReady();
  Guarded("Restore error: ", [] { m_ExtensionProvider->RestoreTransactions(&OnRestore); });
}

void IAPManager::OnRestore(bool success, const std::string& error) {
  QRNDebug::Log(success ? "Restore successful." : "Restore error: " + error);
}
