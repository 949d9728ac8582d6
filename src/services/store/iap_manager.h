#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "foundation/events/awaitable_event.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/sdk/store.h"

class LifecycleEmitter;

/// Sells the products. A purchase is granted, then saved, and only then confirmed to the store,
/// which delivers it again at the next start if the game stops on the way.
class IAPManager {
 public:
  static constexpr std::string_view removeAdsId = "com.tarskgames.quorvel.removeads";
  static constexpr std::string_view removeAdsBundleId = "com.tarskgames.quorvel.removeadsbundle";
  static constexpr std::string_view favorBundleId = "com.tarskgames.quorvel.quorvelfavor";
  static constexpr std::array<std::string_view, 8> bundleIds = {"com.tarskgames.quorvel.bundle1",
                                                                "com.tarskgames.quorvel.bundle2",
                                                                "com.tarskgames.quorvel.bundle3",
                                                                "com.tarskgames.quorvel.bundle4",
                                                                "com.tarskgames.quorvel.bundle5",
                                                                "com.tarskgames.quorvel.bundle6",
                                                                removeAdsBundleId,
                                                                favorBundleId};
  static constexpr std::array<std::string_view, 6> goldPackIds = {
      "com.tarskgames.quorvel.pack1", "com.tarskgames.quorvel.pack2",
      "com.tarskgames.quorvel.pack3", "com.tarskgames.quorvel.pack4",
      "com.tarskgames.quorvel.pack5", "com.tarskgames.quorvel.pack6"};

  /// Starts the store, which becomes ready later or never.
  static Task<> Init();
  static bool isInitialized() { return initialized && storeGame; }
  /// Raised once, when the store is ready.
  static inline Event<> OnInitialize;

  /// Does nothing before the store is ready, for an unknown id, or while that product is granted.
  static void PurchaseProduct(std::string_view productId);
  /// Awaited before a product is granted.
  static inline AwaitableEvent<Product> OnBeforeProductPurchased;
  /// Raised when a product has been granted, saved and confirmed.
  static inline Event<Product> OnProductPurchased;

  // These two throw before the store is ready.
  /// Null for an id that the store does not sell.
  static const Product* GetProduct(std::string_view productId);
  /// Asks the store to deliver the owned products again.
  static void Restore();

 private:
  class StoreListener;
  using Ids = std::set<std::string, std::less<>>;

  static void OnInitialized(StoreController& controller, StoreExtensions& extensions);
  static void OnInitializeFailed(StoreFault reason);
  static void OnInitializeFailed(StoreFault reason, const std::string& message);
  static DeliveryAnswer ProcessPurchase(const Purchase& purchase);
  static void OnPurchaseFailed(const Product& product, Refusal reason);
  static void OnPurchaseFailed(const Product& product, const ExplainedRefusal& description);
  static void OnRestore(bool success, const std::string& error);
  static void RequireReady();
  static void Forget(const Product& product);
  static Task<> Fulfil(Purchase purchase);

  static inline StoreController* m_StoreController = nullptr;
  static inline StoreExtensions* m_ExtensionProvider = nullptr;
  static StoreListener storeListener;
  static inline bool initialized = false;
  // The store and what it handed over belong to the game that started it, which ends with its
  // lifecycle hub. A later game in the same process must not reach into them.
  static inline Ref<LifecycleEmitter> storeGame;
  static inline Ids startedPurchases;   // Products tapped and not yet delivered.
  static inline Ids pendingPurchases;   // Products being granted.
  static inline Ids takenTransactions;  // Each is granted once, however often it is delivered.
};
