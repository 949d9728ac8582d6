#include "data/economy/rules.h"

#include "data/player/player_test.h"
#include "platform/sdk/store.h"
#include "services/attribution/attribution_event_data.h"

namespace {

using Economy = PlayerTest;

Product Ours(const std::string& suffix) { return {"com.tarskgames.quorvel." + suffix}; }

TEST_F(Economy, GrantsOnlyWhatAProductOfOursHolds) {
  EXPECT_EQ(Rules::shop.GetGoldPackContent(Ours("pack3")), 16000);
  const Rules::Shop::BundleContent bundle = Rules::shop.GetBundleContent(Ours("removeadsbundle"));
  EXPECT_TRUE(bundle.doesRemoveAds);
  EXPECT_EQ(bundle.gold, 5000);

  for (const Product& product : {Ours("bundle4"), Ours("pack10"), Ours("removeads"), Ours(""),
                                 Product{"pack1"}, Product{"com.example.bundle1"}}) {
    const Rules::Shop::BundleContent content = Rules::shop.GetBundleContent(product);
    EXPECT_EQ(Rules::shop.GetGoldPackContent(product) + content.gold, 0) << product.id;
    EXPECT_FALSE(content.doesRemoveAds || content.CustomAction) << product.id;
  }
}

TEST_F(Economy, MarksTheFavourAsBoughtOnlyWhenItIsGranted) {
  const Rules::Shop::BundleContent favour = Rules::shop.GetBundleContent(Ours("quorvelfavor"));
  EXPECT_FALSE(User::cur().HasFlag("quorvelfavor_purchased"));
  favour.CustomAction();
  EXPECT_TRUE(User::cur().HasFlag("quorvelfavor_purchased"));
}

TEST_F(Economy, ListsEachLevelReachEventOnceWithItsOwnToken) {
  Rules::Init();
  Rules::Init();
  std::set<std::string> tokens;
  for (const AdjustEventData& event : Rules::general.adjustLevelReachEvents) {
    EXPECT_EQ(event.prefsKey, "AdjustLevelReach_" + std::to_string(event.levelReq()));
    EXPECT_THAT(event.eventKey, testing::MatchesRegex("[a-z0-9]{6}"));
    EXPECT_TRUE(tokens.insert(event.eventKey).second);
  }
  EXPECT_EQ(tokens.size(), 13u);
}

}  // namespace
