#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/task.h"

enum class ProductType { consumable, nonConsumable };

/// What the store says of a product, for the player's country.
struct ProductMetadata {
  std::string localizedTitle;
  std::string localizedPriceString;  ///< "$1.99"
  std::string isoCurrencyCode;       ///< "USD"
  double localizedPrice = 0;
};

struct Product {
  std::string id;
  ProductType type = ProductType::consumable;
  ProductMetadata metadata;
};

/// One payment. The store delivers it again at every start until it has been confirmed.
struct Purchase {
  Product product;
  std::string transactionId;
  /// Whether this is a product that the player already owns.
  bool isRestored = false;
};

/// The products that the game asks the store about.
class StoreConfiguration {
 public:
  /// An id that is added twice keeps its first type.
  void AddProduct(std::string_view id, ProductType type);
  const std::vector<Product>& Products() const { return products; }

 private:
  std::vector<Product> products;
};

enum class InitializationFailureReason { purchasingUnavailable, noProductsAvailable };
enum class PurchaseFailureReason {
  userCancelled,
  paymentDeclined,
  existingPurchasePending,
  duplicateTransaction,
  productUnavailable,
};
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
  PurchaseFailureReason reason;
  std::string message;
};

/// A purchase that is answered with `pending` stays unconfirmed.
enum class PurchaseProcessingResult { complete, pending };

class StoreController {
 public:
  virtual ~StoreController() = default;
  /// Null for an id that the store does not sell.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  /// Opens the store's own purchase screen.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  /// Delivers the owned products again.
  virtual void RestoreTransactions(
      std::function<void(bool success, const std::string& error)> onResult) = 0;
};

/// How the store answers, always on the main thread.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason,
                                  const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const Product& product,
                                const PurchaseFailureDescription& description) = 0;
};

/// The service that takes payments.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;
  /// Must have completed before `Initialize`.
  virtual Task<> InitializeCore() = 0;
  /// The listener must live for the rest of the process.
  virtual void Initialize(IStoreListener& listener, const StoreConfiguration& configuration) = 0;
};
