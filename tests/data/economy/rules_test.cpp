/*
 * Checks what the economy rules grant for a product id, which level events they list, and how the
 * rules for the ad removal offer arrive from the remote configuration. The last part runs against
 * a fake SDK whose text a test can change at will, and `Settle` decides when the configuration
 * becomes available.
 */
#include "data/economy/rules.h"

#include <set>

#include "data/player/player_test.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/sdk.h"
#include "platform/sdk/store.h"
#include "services/attribution/attribution_event_data.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_defaults.h"

namespace {

using Economy = PlayerTest;

// The prefix is part of the id: the same suffix without it, as in the plain "pack1" below, must
// grant nothing.
Product Ours(const std::string& suffix) { return {"com.tarskgames.quorvel." + suffix}; }

TEST_F(Economy, GrantsOnlyWhatAProductOfOursHolds) {
  EXPECT_EQ(Rules::shop.GetGoldPackContent(Ours("pack3")), 16000);
  const Rules::Shop::BundleContent bundle = Rules::shop.GetBundleContent(Ours("removeadsbundle"));
  EXPECT_TRUE(bundle.doesRemoveAds);
  EXPECT_EQ(bundle.gold, 5000);

  // Covers numbers that are not sold, plain ad removal, which is no bundle, an empty suffix, a
  // missing prefix and a foreign one.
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
  // A second call must not append the events again. Doubled events would repeat their tokens, and
  // the insertion below would fail.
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

class RemoveAdsRules : public PlayerTest {
 protected:
  struct Remote final : RemoteConfigSdk {
    Task<> SetDefaults(RemoteValues) override { return Task<>::Completed(); }
    Task<> Fetch() override { return Task<>::Completed(); }
    Task<bool> Activate() override { return Task<bool>::Completed(true); }
    // Looks the text up at each call, so a test can change it after the configuration has settled.
    // Other keys read as empty.
    RemoteValue GetValue(const std::string& key) override {
      return {key == "remove_ads_popup_rules" ? text : ""};
    }
    std::string text;
  };

  RemoveAdsRules() {
    LifecycleEmitter::Init();
    InstallSdk<RemoteConfigSdk>(remote);
  }
  static void Settle() {
    RemoteConfigManager::Init(LoadAsset<FirebaseDefaultSO>("RemoteDefaults"), {});
  }

  std::shared_ptr<Remote> remote = std::make_shared<Remote>();
};

TEST_F(RemoveAdsRules, WaitForTheRemoteConfiguration) {
  remote->text = R"({"enabled":true})";
  const auto first = Rules::GetRemoveAdsPopupRules();
  const auto second = Rules::GetRemoveAdsPopupRules();
  // Both requests were made before the configuration settled, and settling must complete them
  // both. The frequency is absent from the text and so reads as 0.
  EXPECT_FALSE(first.IsCompleted());
  Settle();
  EXPECT_TRUE(first.Result().value().enabled);
  EXPECT_EQ(second.Result().value().frequency, 0);
}

TEST_F(RemoveAdsRules, AreKeptFromTheFirstTextThatHoldsAny) {
  Settle();
  const auto read = [&](const char* text) {
    remote->text = text;
    return Rules::GetRemoveAdsPopupRules().Result();
  };
  // The order of the reads matters. An empty text, a null and a broken one leave nothing behind,
  // so the fourth text is still read. From then on its rules are kept, which is why the final "{}"
  // still yields the flag set before it.
  EXPECT_FALSE(read(""));
  EXPECT_FALSE(read("null"));
  EXPECT_THROW(read(R"({"frequency":"often"})"), JsonError);
  EXPECT_EQ(read(R"({"frequency":3,"show_after_first_interstitial":true})").value().frequency, 3);
  EXPECT_TRUE(read("{}").value().show_after_first_interstitial);
}

}  // namespace
