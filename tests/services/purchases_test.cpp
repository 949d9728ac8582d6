/*
 * Drives purchases from the tap on the payment sheet to the saved record and the store's ledger. A
 * payment stays unconfirmed in the ledger while its product is granted, and is confirmed once the
 * player's record holding the grant has been saved. The tests stop at points along that path,
 * break it with settings, damaged files or a failing rename, and compare the live user, the record
 * loaded from disk and the ledger. Start must come before a purchase, because it installs the SDKs
 * and gives the store time to get ready.
 */
#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/audio/audio_manager.h"
#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "platform/input/input.h"
#include "platform/sdk/local/store_ledger.h"
#include "platform/text/font.h"
#include "services/store/iap_manager.h"
#include "services/store/price_text.h"
#include "services_test.h"
#include "support/scope_guard.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace {

std::string Id(const std::string& suffix) { return "com.tarskgames.quorvel." + suffix; }

class Purchases : public ServicesTest {
 protected:
  Purchases() {
    AudioManager::Init();
    PopupManager::Init();
    RewardManager::Init();
    // From zero, the gold a test expects is just the sum of what it bought.
    User::cur().SetGold(0);
  }

  void Start(std::string_view settings = "{}") {
    Install(settings);
    IAPManager::Init();
    RunSeconds(0.6);
  }

  /// Returns just after a prompt delivery.
  static void Buy(const std::string& suffix) {
    IAPManager::PurchaseProduct(Id(suffix));
    // The sheet needs a frame to appear before its button can be tapped.
    RunFrames();
    Tap("storeBuyButton");
    RunSeconds(0.1);
  }

  /// What an earlier run left with the store.
  void LeaveInStore(const std::string& suffix, bool confirmed) {
    StoreLedger ledger = StoreLedger::Read();
    const StoreLedger::Entry entry = ledger.Add(Id(suffix));
    // A confirmed entry stands for something already owned, an unconfirmed one for a payment still
    // to be granted.
    if (confirmed) ledger.Confirm(entry.transaction, true);
  }

  static long Unconfirmed() {
    return std::ranges::count(StoreLedger::Read().Entries(), false, &StoreLedger::Entry::confirmed);
  }

  std::vector<std::string> purchased;
  const Listening<Event<Product>> purchases{
      IAPManager::OnProductPurchased,
      [this](const Product& product) { purchased.push_back(product.id); }};
};

TEST_F(Purchases, EachProductIsGrantedSavedAndConfirmed) {
  const struct {
    const char* suffix;
    int gold, boosters;
  } cases[] = {{"pack3", 16000, 0},   {"pack3", 16000, 0}, {"bundle1", 15000, 0},
               {"bundle2", 25000, 5}, {"bundle4", 0, 0},   {"quorvelfavor", 5000, 1}};
  Start();
  // Running totals, as the record accumulates: gold goes 16000, 32000, 47000, 72000, 72000, 77000,
  // and each of the three boosters 0, 0, 0, 5, 5, 6.
  int gold = 0, boosters = 0;
  for (const auto& bought : cases) {
    Buy(bought.suffix);
    RunSeconds(1.5);
    gold += bought.gold;
    boosters += bought.boosters;
    const User saved = User::LoadUser();
    EXPECT_EQ(saved.Gold(), gold) << bought.suffix;
    for (const Booster booster : {Booster::extraBall, Booster::tubeEnlarger, Booster::newBlock}) {
      EXPECT_EQ(saved.GetBoosterAmount(booster), boosters) << bought.suffix;
    }
    // Confirming one of these products takes it out of the ledger, so it can be bought again.
    EXPECT_THAT(StoreLedger::Read().Entries(), IsEmpty());
    // The exchange empties the list, so each round sees only its own event.
    EXPECT_THAT(std::exchange(purchased, {}), ElementsAre(Id(bought.suffix)));
  }
  EXPECT_TRUE(User::LoadUser().HasFlag("quorvelfavor_purchased"));
}

TEST_F(Purchases, AGrantAwaitsItsListenersAndIsConfirmedOnlyOnceAllOfItIsSaved) {
  Start();
  const TaskSource<> offerClosed;
  // The grant awaits the task returned here, so it stands still until the test completes it.
  const Listening offer(IAPManager::OnBeforeProductPurchased,
                        [&](Product) { return offerClosed.GetTask(); });
  Buy("bundle2");
  IAPManager::PurchaseProduct(Id("bundle2"));
  EXPECT_FALSE(IsShown("TestPurchaseSheet")) << "it is still being granted";
  RunSeconds(1);
  EXPECT_EQ(User::cur().Gold(), 0);

  offerClosed.Complete();
  int frames = 0;
  // Counts the frames until the confirmation, giving up after 200, about 3.3 seconds. The
  // tolerance below accepts 72 to 84 frames.
  for (; Unconfirmed() == 1 && frames < 200; ++frames) RunFrames();
  EXPECT_NEAR(frames / 60.0, 1.3, 0.1);
  // At the moment of confirmation the disk must already hold everything that the live user has.
  EXPECT_EQ(User::LoadUser().ToJson().Dump(), User::cur().ToJson().Dump());
  EXPECT_EQ(User::cur().Gold(), 25000);
}

TEST_F(Purchases, WhatIsRefusedCancelledOrDeclinedGrantsNothing) {
  // Before Start there is no store: a purchase does nothing, and a product lookup throws.
  IAPManager::PurchaseProduct(Id("pack1"));
  EXPECT_THROW(IAPManager::GetProduct(Id("pack1")), std::logic_error);
  Start(R"({"store": {"declinesPayments": true}})");
  IAPManager::PurchaseProduct(Id("pack7"));
  EXPECT_FALSE(IsShown("TestPurchaseSheet"));

  IAPManager::PurchaseProduct(Id("pack1"));
  // Going back dismisses the sheet, which is the "Cancelled" below; the purchase after it is paid
  // for and becomes "Declined".
  Input::FeedBack();
  RunFrames();
  Buy("pack1");
  EXPECT_THAT(LoggedTexts("store", "refused", "reason"), ElementsAre("Cancelled", "Declined"));
  EXPECT_EQ(User::cur().Gold(), 0);
}

TEST_F(Purchases, AStoreThatDoesNotStartStaysUnready) {
  for (const std::string mode : {"empty", "fails", "throws"}) {
    Start(R"({"store": {"mode": ")" + mode + "\"}}");
    EXPECT_FALSE(IAPManager::isInitialized()) << mode;
  }
}

TEST_F(Purchases, EverySlowPaymentIsGrantedOnceHoweverItIsDelivered) {
  Start(R"({"store": {"delay": 0.5}})");
  IAPManager::Restore();  // It answers when both are paid and neither has been delivered.
  IAPManager::PurchaseProduct(Id("pack1"));
  Buy("pack1");  // A second tap while the sheet is open.
  Buy("pack1");
  // Each Buy takes 9 frames, so only 0.3 of a second has passed and the delay of 0.5 still holds
  // back both deliveries.
  EXPECT_EQ(Unconfirmed(), 2);
  RunSeconds(1);
  // Two payments arrive twice each, by the prompt and by Restore, yet the gold is 2 × 2500.
  EXPECT_THAT(LoggedCalls("store", "deliver"), SizeIs(4));
  EXPECT_EQ(User::LoadUser().Gold(), 5000);
  EXPECT_EQ(Unconfirmed(), 0);
}

TEST_F(Purchases, APaymentLeftByAnEarlierRunIsGranted) {
  LeaveInStore("bundle1", false);
  Start();
  RunSeconds(1);
  EXPECT_EQ(User::LoadUser().Gold(), 15000);
  EXPECT_THAT(StoreLedger::Read().Entries(), IsEmpty());
}

TEST_F(Purchases, ALedgerThatCannotBeReadIsNotWrittenOver) {
  const std::string damaged = R"({"purchases": [{"product": "com.tarskgames.quorvel.pack6", )";
  // The JSON breaks off inside an entry, so it cannot be parsed. The store must start afresh and
  // keep these bytes under another name.
  folder.Write("store.json", damaged);
  Start();
  Buy("pack1");
  EXPECT_EQ(User::LoadUser().Gold(), 2500);
  EXPECT_EQ(Unconfirmed(), 0);
  EXPECT_EQ(ReadFile(folder.Path() / "store.json.unreadable"), damaged);
}

TEST_F(Purchases, CountsAtTheirLimitsDoNotOverflow) {
  constexpr int most = std::numeric_limits<int>::max();
  folder.Write("store.json", Json().Set("transactionCount", most).Dump());
  Start();
  User::cur().SetGold(most - 1);
  Buy("pack1");
  // Adding 2500 to one below the limit stops at the limit instead of wrapping to a negative
  // number.
  EXPECT_EQ(User::LoadUser().Gold(), most);
  // The counter cannot go past its limit either, so it starts again and this purchase is number 1.
  EXPECT_EQ(Json::Parse(ReadFile(folder.Path() / "store.json")).At("transactionCount"), 1);
}

TEST_F(Purchases, NothingIsConfirmedUnlessTheSaveSucceeded) {
  Start();
  Buy("bundle1");
  // Made before the replacement, so the real calls come back even if an expectation fails.
  const ScopeGuard restore([real = fileCalls] { fileCalls = real; });
  // Static, so that the lambda can use it without a capture.
  static const auto realRename = fileCalls.rename;
  fileCalls.rename = [](const char* from, const char* to) {
    // Only the save of the preferences fails. The ledger could still be written, so the entry
    // stays unconfirmed because the grant was not saved.
    return std::string_view(to).ends_with("prefs.json") ? -1 : realRename(from, to);
  };
  RunSeconds(1.5);
  EXPECT_EQ(Unconfirmed(), 1);
  EXPECT_THAT(purchased, IsEmpty());
}

TEST_F(Purchases, AdRemovalIsConfirmedWhileItsPopupIsOpenAndCannotBeBoughtTwice) {
  Start();
  Buy("removeads");
  EXPECT_TRUE(IsShown("AdsRemovedPopup"));
  EXPECT_TRUE(User::LoadUser().RemovedAds());
  // Nothing of this product waits for the popup, unlike the bundle that also brings gold.
  EXPECT_EQ(Unconfirmed(), 0);
  IAPManager::PurchaseProduct(Id("removeads"));
  EXPECT_FALSE(IsShown("TestPurchaseSheet"));
}

TEST_F(Purchases, OwnedAdRemovalIsRestoredOnlyToARecordThatLacksIt) {
  LeaveInStore("removeads", true);
  // The round that opens the popup comes last, or the popup would still be there when the other
  // expects none.
  for (const bool recordHasIt : {true, false}) {
    User::cur().SetRemovedAds(recordHasIt);
    Start();
    EXPECT_TRUE(User::cur().RemovedAds());
    EXPECT_EQ(IsShown("AdsRemovedPopup"), !recordHasIt);
  }
}

TEST_F(Purchases, TheAdRemovalBundleWaitsUntilItsPopupIsClosedOrDestroyed) {
  Scenes::Load("Level1");
  Start();
  int gold = 0;
  for (const bool closed : {true, false}) {
    Buy("removeadsbundle");
    RunSeconds(2);
    EXPECT_TRUE(User::cur().RemovedAds());
    // Ads are already removed while the gold is held back until the popup goes away.
    EXPECT_EQ(User::cur().Gold(), gold);
    if (closed) {
      Find<Popup>("AdsRemovedPopup")->Close();
    } else {
      // Loading a scene destroys the popup without closing it, and the gold must still follow.
      Scenes::Load("Level1");
    }
    RunSeconds(1.5);
    // The expected total grows as it is compared: 5000 in the first round, 10000 in the second.
    EXPECT_EQ(User::LoadUser().Gold(), gold += 5000);
    EXPECT_EQ(Unconfirmed(), 0);
  }
}

TEST_F(Purchases, APriceThatTheFontCannotShowIsSpeltOut) {
  const struct {
    ProductMetadata metadata;
    const char* text;
  } cases[] = {{{"", "1.99 €", "EUR", 1.99}, "1.99 €"},
               {{"", "149 卢", "RUB", 149}, "149 p."},
               {{"", "1.99 元", "USD", 1.99}, "USD 1.99"}};
  for (const auto& [metadata, text] : cases) {
    EXPECT_EQ(
        ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(metadata, Font::Default()),
        text);
  }
  Start(R"({"store": {"currency": "JPY"}})");
  EXPECT_EQ(IAPManager::GetProduct(Id("pack1"))->metadata.priceText, "¥398");
}

}  // namespace
