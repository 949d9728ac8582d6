/*
 * Plays an app store with a test purchase sheet and a ledger of paid purchases. Initialize comes
 * first: after the delay it stocks the products, reads the ledger and delivers what it holds. A
 * purchase then goes from StartPurchase through the sheet to Pay, which enters it in the ledger
 * before Deliver offers it to the listener. It is confirmed at once if the listener answers
 * complete, and otherwise when ConfirmPendingPurchase is called.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_in_screen.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/local/store_catalogue.h"
#include "platform/sdk/local/store_ledger.h"
#include "platform/sdk/sdk.h"
#include "platform/sdk/store.h"

namespace {

class LocalStore final : public StoreSdk, StoreController, StoreExtensions, StandIn {
 public:
  explicit LocalStore(const StoreBehaviour& behaviour)
      : StandIn("store", behaviour), settings(behaviour) {}

  Task<> InitializeCore() override { return Task<>::Completed(); }

  void Initialize(StoreObserver& newListener, const StoreConfiguration& configuration) override {
    Accept("start", {{"products", configuration.Products().size()}});
    // Kept as a plain pointer, so the listener must outlive its use here. Refusals and deliveries
    // go through it without a null check, which is why purchases have to wait for Initialize.
    listener = &newListener;
    // The product list is copied, as the configuration may be gone when the delay ends.
    Later([this, wanted = configuration.Products()] { Connect(wanted); });
  }

  // The pointer leads into products and stays good until Stock adds to that list.
  const Product* FindProduct(std::string_view id) const override {
    const auto found = std::ranges::find(products, id, &Product::id);
    return found == products.end() ? nullptr : &*found;
  }

  void StartPurchase(const std::string& productId) override {
    Accept("purchase", {{"product", productId}});
    const Product* product = FindProduct(productId);
    if (!product) {
      // With no product to pass on, the listener gets one that holds only the id asked for.
      Refuse({productId}, Refusal::notOnSale);
    } else if (sheet && !sheet->IsMarkedDestroyed()) {
      Refuse(*product, Refusal::sheetAlreadyOpen);
    } else if (IsOwned(*product)) {
      Refuse(*product, Refusal::alreadyOwned);
    } else {
      OpenSheet(*product);
    }
  }

  void ConfirmPendingPurchase(const Purchase& purchase) override {
    // The ledger is told whether the product is non-consumable, because IsOwned looks for such
    // purchases there later.
    ledger.Confirm(purchase.transactionId, purchase.product.type == ProductType::nonConsumable);
    Record("confirm", {{"product", purchase.product.id}, {"transaction", purchase.transactionId}});
  }

  void RestoreTransactions(std::function<void(bool, const std::string&)> onResult) override {
    Accept("restore");
    Later([this, onResult] {
      // The purchases are delivered before the result, so they have reached the listener when
      // onResult runs.
      DeliverAll();
      onResult(true, {});
    });
  }

 private:
  void Connect(const std::vector<Product>& wanted) {
    if (Fails()) {
      return listener->OnInitializeFailed(StoreFault::unreachable, FailureText());
    }
    if (!IsEmpty()) Stock(wanted);
    // Reached in the empty mode, and also when the catalogue knows none of the wanted products.
    if (products.empty()) {
      return listener->OnInitializeFailed(StoreFault::nothingOnSale);
    }
    // The order matters: the ledger is read before the listener may start a purchase, and the
    // listener receives its controller before the first delivery.
    ledger = StoreLedger::Read();
    listener->OnInitialized(*this, *this);
    DeliverAll();
  }

  void Stock(const std::vector<Product>& wanted) {
    const Ref<StoreCatalogue> catalogue = LoadAsset<StoreCatalogue>("TestStoreCatalogue");
    for (const Product& product : wanted) {
      // A product without an entry for the configured currency is left out, and buying it is later
      // refused as notOnSale.
      if (const auto metadata = catalogue->Find(product.id, settings.currency)) {
        products.push_back({product.id, product.type, *metadata});
      }
    }
  }

  // A consumable is never owned and can be bought again. A non-consumable is owned from the moment
  // it is paid for, confirmed or not.
  bool IsOwned(const Product& product) const {
    return product.type == ProductType::nonConsumable &&
           std::ranges::count(ledger.Entries(), product.id, &StoreLedger::Entry::product) > 0;
  }

  void OpenSheet(const Product& product) {
    sheet = StandInScreen::Open("TestPurchaseSheet");
    sheet->SetText("Product", product.metadata.title);
    sheet->SetText("Price",
                   fmt::format("{:.2f} {}", product.metadata.price, product.metadata.currencyCode));
    sheet->CloseOn("storeBuyButton", [this, product] { Pay(product); });
    sheet->CloseOn("storeCancelButton", [this, product] { Refuse(product, Refusal::cancelled); });
    sheet->TakeBackKey("storeCancelButton");
  }

  void Pay(const Product& product) {
    try {
      if (settings.declinesPayments) throw SdkError(FailureText());
      // Entered before the delayed delivery, so a purchase paid for just before the game closes
      // can be delivered at the next start. An exception from any step in this block ends as a
      // declined refusal with its text.
      const StoreLedger::Entry entry = ledger.Add(product.id);
      Record("paid", {{"product", product.id}, {"transaction", entry.transaction}});
      Later([this, entry] { Deliver(entry); });
    } catch (const std::exception& error) {
      Refuse(product, Refusal::declined, error.what());
    }
  }

  void Refuse(const Product& product, Refusal reason, std::string message = {}) {
    Record("refused", {{"product", product.id}, {"reason", NameOf(reason)}});
    listener->OnPurchaseFailed(product, ExplainedRefusal{reason, std::move(message)});
  }

  void DeliverAll() {
    const std::vector<StoreLedger::Entry> entries = ledger.Entries();  // Confirming edits them.
    for (const StoreLedger::Entry& entry : entries) Deliver(entry);
  }

  void Deliver(const StoreLedger::Entry& entry) {
    const Product* product = FindProduct(entry.product);
    // A purchase whose product is not on sale now is passed over and stays in the ledger.
    if (!product) return;
    Record("deliver", {{"product", entry.product}, {"transaction", entry.transaction}});
    const Purchase purchase{*product, entry.transaction, entry.confirmed};
    // Any other answer leaves the entry unconfirmed, and the next start or restore delivers it
    // again. The confirmed flag in the purchase lets the listener tell a repeat from a new one.
    if (listener->ProcessPurchase(purchase) == DeliveryAnswer::complete) {
      ConfirmPendingPurchase(purchase);
    }
  }

  StoreBehaviour settings;
  StoreObserver* listener = nullptr;
  std::vector<Product> products;
  StoreLedger ledger;
  Ref<StandInScreen> sheet;
};

}  // namespace

void InstallLocalStore(const LocalSettings& settings) {
  InstallSdk<StoreSdk>(std::make_shared<LocalStore>(settings.store));
}
