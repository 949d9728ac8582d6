#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/task.h"

enum class ProductType { consumable, nonConsumable };

/// What the store says of a product, for the player's country.
struct ProductMetadata {
  std::string title;
  std::string priceText;     ///< "$1.99"
  std::string currencyCode;  ///< "USD"
  double price = 0;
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

/// Why the store did not start.
enum class StoreFault { unreachable, nothingOnSale };
/// Why a purchase did not happen.
enum class Refusal {
  cancelled,
  declined,
  sheetAlreadyOpen,
  alreadyOwned,
  notOnSale,
};
std::string_view NameOf(StoreFault reason);
std::string_view NameOf(Refusal reason);

struct ExplainedRefusal {
  Refusal reason;
  std::string message;
};

/// A purchase that is answered with `pending` stays unconfirmed.
enum class DeliveryAnswer { complete, pending };

class StoreController {
 public:
  virtual ~StoreController() = default;
  /// Null for an id that the store does not sell.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  /// Opens the store's own purchase screen.
  virtual void StartPurchase(const std::string& productId) = 0;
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
class StoreObserver {
 public:
  virtual ~StoreObserver() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(StoreFault reason) = 0;
  virtual void OnInitializeFailed(StoreFault reason, const std::string& message) = 0;
  virtual DeliveryAnswer ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, Refusal reason) = 0;
  virtual void OnPurchaseFailed(const Product& product, const ExplainedRefusal& description) = 0;
};

/// The service that takes payments.
class StoreSdk {
 public:
  virtual ~StoreSdk() = default;
  /// Must have completed before `Initialize`.
  virtual Task<> InitializeCore() = 0;
  /// The listener must live for the rest of the process.
  virtual void Initialize(StoreObserver& listener, const StoreConfiguration& configuration) = 0;
};
