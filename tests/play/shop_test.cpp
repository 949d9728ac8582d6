/*
 * Buys, watches and scrolls in the shop on level 2, then compares the cards, the player's goods,
 * the store's log and the sent events. Goods are read before and after an action and subtracted,
 * so earlier purchases do not disturb a result. Most tests use the fixture's game, which keeps its
 * state between steps; the last test builds its own players instead. Settings and service files
 * have to be in place before the shop is first opened.
 */
#include <fmt/format.h>

#include "data/player/user.h"
#include "foundation/services.h"
#include "game_support/game_test.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/scene/rect_element.h"
#include "platform/text/text.h"
#include "platform/window/display.h"
#include "play/goods.h"
#include "playtest/script.h"
#include "services/store/iap_manager.h"
#include "support/service_log.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/shop/store_buttons.h"

namespace {

using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::IsEmpty;
using testing::Gt, testing::Le, testing::Not, testing::SizeIs, testing::StartsWith;

class Shop : public GameTest {
 protected:
  void Open() {
    Play("level 2\nwait 2");
    Services::popupManager()->OpenShop();
    Play("wait 0.5");
  }
  void ScrollDown() { Play("tap -6.5 0\nwheel -30\nwait 1"); }
  void Buy(const std::string& button) {
    Play(fmt::format("click {}\nwait 0.3\nclick storeBuyButton\nwait 0.6", button));
  }
  // The time decides the outcome: closing the ad after 1 second earns nothing, while 3.2 seconds
  // is long enough to be paid.
  void Watch(const std::string& button, double seconds) {
    Play(fmt::format("click {}\nwait {}\nclick adCloseButton\nwait 0.3", button, seconds));
  }
  static float TopOf(std::string_view name) { return Find<RectElement>(name)->WorldBounds().max.y; }
  static auto EventsStartingWith(std::string_view name) {
    std::vector<std::string> events = SentEvents();
    std::erase_if(events, [&](const std::string& event) { return !event.starts_with(name); });
    return events;
  }
};

TEST_F(Shop, EveryProductOnOfferGivesWhatItsCardShowsAtItsPrice) {
  // The numbers are coins, extra balls, tube enlargers, new blocks and hours of infinite life.
  // Those left out are zero, so {2500} means coins alone.
  const struct {
    std::string product;
    Goods goods;
  } cases[] = {{"pack1", {2500}},
               {"pack2", {7500}},
               {"pack3", {16000}},
               {"pack4", {50000}},
               {"pack5", {125000}},
               {"pack6", {300000}},
               {"bundle1", {15000, 0, 0, 0, 1}},
               {"bundle2", {25000, 5, 5, 5, 3}},
               {"bundle3", {40000, 10, 10, 10, 6}},
               {"removeadsbundle", {5000, 5, 5, 5, 0}}};
  Open();
  // Plain ad removal is the one more, and has its own test.
  EXPECT_EQ(Scenes::FindAll<ButtonShop>().size(), std::size(cases) + 1);

  // The order matters. The packs are in view at first, the bundles need a scroll down, and the ad
  // removal bundle comes last because buying it removes ads for the rest of the test.
  for (const auto& [product, goods] : cases) {
    SCOPED_TRACE(product);
    const bool removesAds = product == "removeadsbundle";
    if (product == "bundle1") ScrollDown();
    if (removesAds) Play("tap -6.5 0\nwheel 30\nwait 1");
    const Ref<SceneObject> button = Scenes::FindObject(product + "Button");
    EXPECT_EQ(Promised(*button->Parent()), goods);
    EXPECT_EQ(button->FindDescendant("Label")->GetComponent<Text>()->PlainText(),
              IAPManager::GetProduct("com.tarskgames.quorvel." + product)->metadata.priceText);

    const Goods before = Owned();
    Buy(button->Name());
    if (removesAds) Play("click okButton");
    Play("wait 4");
    // Infinite life runs down during the waits, but rounding to hours hides the lost seconds:
    // after bundle1, bundle2 takes the rounded total from 1 to 4, a gain of 3.
    EXPECT_EQ(GainedSince(before), goods);
    EXPECT_EQ(User::cur().RemovedAds(), removesAds);
  }
  EXPECT_THAT(LoggedCalls("store", "confirm"), SizeIs(std::size(cases)));
  // The running game still holds its own folder, and a second program would be refused there, so
  // the restart works on a copy.
  const TempFolder restart;
  std::filesystem::copy(folder.Path(), restart.Path());
  EXPECT_EQ(RunPlaytest(restart.Path(), "wait 3\nstate").LastState().At("user").At("gold").AsInt(),
            User::cur().Gold());
}

TEST_F(Shop, RemovingAdsTakesTheOffersOutAtOnceAndForGood) {
  Open();
  // Taken before the purchase, because the heading is expected to move up to exactly this height
  // when the offers go.
  const float firstRow = TopOf("AdOffers");
  const Goods before = Owned();
  Buy("removeadsButton");
  Play("click okButton\nwait 0.5");
  EXPECT_TRUE(User::cur().RemovedAds());
  EXPECT_EQ(Owned(), before);
  for (const bool reopened : {false, true}) {
    if (reopened) Open();
    EXPECT_THAT(Popups(), ElementsAre("ShopPopup"));
    EXPECT_THAT(Buttons(), Not(Contains(StartsWith("removeads"))));
    EXPECT_NEAR(TopOf("ShopHeading"), firstRow, 0.01);
  }
}

TEST_F(Shop, TheRemoteSwitchHidesAdRemovalAndRestoringIsNeverShown) {
  folder.Write("services.json", R"({"remoteConfig": {"show_remove_ads_iap": "false"}})");
  Open();
  // The pack's button shows that the shop is open, so missing ad removal buttons are not just a
  // missing shop.
  EXPECT_THAT(Buttons(), AllOf(Contains("pack1Button"), Not(Contains(StartsWith("removeads")))));
  ScrollDown();
  EXPECT_THAT(Buttons(), AllOf(Contains("bundle3Button"), Not(Contains("restoreButton"))));
}

TEST_F(Shop, PricesLoadWithTheStoreAndNothingIsSoldBeforeThen) {
  folder.Write("services.json", R"({"store": {"delay": 4}})");
  Open();
  EXPECT_THAT(Texts(), AllOf(Contains("Loading"), Not(Contains(StartsWith("$")))));
  // The click falls within the store's delay of 4 and the wait runs well past it, so a click kept
  // for later would show up as a purchase in the log.
  Play("click pack1Button\nwait 9");
  EXPECT_THAT(Texts(), AllOf(Contains("$1.99"), Not(Contains("Loading"))));
  EXPECT_THAT(LoggedCalls("store", "purchase"), IsEmpty());
}

TEST_F(Shop, ADragThatBeginsOnAButtonScrollsAndBuysNothing) {
  Open();
  const Vec2 button = Find<RectElement>("pack5Button")->WorldBounds().Center();
  // The drag starts on the button's centre and moves 14 units up, enough to bring the first bundle
  // into view.
  Game().Drag(button, button + Vec2(0, 14), 0.5);
  Play("wait 1");
  EXPECT_THAT(Buttons(), Contains("bundle1Button"));
  EXPECT_THAT(LoggedCalls("store", "purchase"), IsEmpty());
}

TEST_F(Shop, ItsVideoPaysEveryTimeItIsWatchedToTheEnd) {
  Open();
  ScrollDown();
  const Goods before = Owned();
  // Closed too early, this one must pay nothing. The two full views that follow pay 200 each,
  // which gives the 400 below, and they send the two events.
  Watch("freeCoinsButton", 1);
  EXPECT_THAT(Texts(), Contains("Failed to show ad."));
  for (int i = 0; i < 2; ++i) {
    Play("wait 2");
    Watch("freeCoinsButton", 3.2);
  }
  EXPECT_EQ(GainedSince(before), Goods{400});
  EXPECT_THAT(EventsStartingWith("c_RewardedShop"),
              AllOf(SizeIs(2), Each(R"(c_RewardedShop{"level":"0002"})")));
}

TEST_F(Shop, TheCoinOfferFollowsItsClosingAndStaysUntilItHasPaid) {
  Open();
  const Goods before = Owned();
  Play("click closeButton\nwait 0.5");
  EXPECT_EQ(Find<Text>("Amount")->GetText(), "+200<sprite name=coin>");
  // An unfinished video leaves the offer standing, so the same button can be used again after the
  // wait.
  Watch("rewardedButton", 1);
  EXPECT_THAT(Popups(), ElementsAre("RewardedCoinOfferPopup"));
  Play("wait 2");
  Watch("rewardedButton", 3.2);
  Play("wait 5");
  EXPECT_EQ(GainedSince(before), Goods{200});
  // The prefix also matches the plain shop event, so a single entry here proves that the offer
  // sent its own event and not that one.
  EXPECT_THAT(EventsStartingWith("c_RewardedShop"),
              ElementsAre(R"(c_RewardedShopReturn{"level":"0002"})"));
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(GameplayManager::openPopupCount, 0);
  EXPECT_FALSE(Scenes::FindObject("CoinPanel"));
  EXPECT_FALSE(Scenes::FindObject("LifePanel"));
}

TEST_F(Shop, GoingWithItsSceneBringsNoOfferAndLosesNoReward) {
  for (const std::string leadUp :
       {"click freeCoinsButton", "back\nwait 0.5\nclick rewardedButton"}) {
    SCOPED_TRACE(leadUp);
    Open();
    ScrollDown();
    const Goods before = Owned();
    const int canvasesBefore = Popup::order;
    // The ad is up when level 3 replaces the scene, and it has run for about 3.5 seconds when it
    // is closed, long enough to earn the 200.
    Play(leadUp + "\nwait 0.5\nlevel 3\nwait 3\nclick adCloseButton\nwait 0.3");
    // An offer made during the teardown would go with it unseen, but would take a sorting order.
    EXPECT_EQ(Popup::order - canvasesBefore, leadUp.starts_with("back") ? 1 : 0);
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_EQ(GameplayManager::openPopupCount, 0);
    EXPECT_EQ(GainedSince(before), Goods{200});
  }
}

TEST_F(Shop, IsDrawnInFewCalls) {
  // This has to be set before the game starts in Open. The lower bound of the check then proves
  // that something was drawn.
  settings.draw = true;
  Open();
  EXPECT_THAT(Display::DrawCalls(), AllOf(Gt(0), Le(20)));
}

// A player runs one game in a process and tests may run many, so nothing that an ended game
// registered may lead into it from the next: prices here once read the first game's store.
TEST_F(Shop, OpensInEachOfTwoGamesOneAfterTheOther) {
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    const TempFolder data;
    settings.dataFolder = data.Path();
    // The scripts run on this player and not through Play, which drives the fixture's game. Being
    // declared after the folder, the player is destroyed before it at the end of a pass.
    Player player(settings);
    RunScript(player, "wait 0.1\nlevel 2\nwait 2");
    Services::popupManager()->OpenShop();
    RunScript(player, "wait 0.5");
    EXPECT_THAT(Popups(), ElementsAre("ShopPopup"));
  }
}

}  // namespace
