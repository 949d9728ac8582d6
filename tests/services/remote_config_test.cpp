/*
 * Checks how remote settings move from nothing, to the defaults, to fetched values. InitAsync
 * applies the defaults at once, then waits a limited time for the fetch, and settles once whatever
 * the fetch does. The cases vary the delay and failure of the fetch; the later tests look at the
 * shipped defaults and at a faulty list.
 */
#include "data/economy/rules.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/remote_config/remote_defaults.h"
#include "services_test.h"
#include "support/scope_guard.h"

namespace {

struct Fetch {
  const char* name;
  std::string behaviour;
  // Seconds until the start settles; 0 means that it has settled by the time InitAsync returns.
  double settlesAfter;
  int value;
};

constexpr int byDefault = 3;
constexpr int fetched = 9;

class RemoteConfig : public ServicesTest, public testing::WithParamInterface<Fetch> {};
// The wait ends at 5 seconds, so an answer at 4.8 counts and one at 5.2 does not. A failure that
// comes sooner ends the wait early.
INSTANTIATE_TEST_SUITE_P(Each, RemoteConfig,
                         testing::Values(Fetch{"InTime", R"({"delay": 4.8})", 4.8, fetched},
                                         Fetch{"TooLate", R"({"delay": 5.2})", 5, byDefault},
                                         Fetch{"FailsTooLate", R"({"mode": "fails", "delay": 5.2})",
                                               5, byDefault},
                                         Fetch{"Offline", R"({"mode": "fails"})", 0.1, byDefault},
                                         Fetch{"Unusable", R"({"mode": "throws"})", 0, byDefault}),
                         [](const auto& info) { return info.param.name; });

TEST_P(RemoteConfig, SettlesOnceOnWhatArrivedInTime) {
  Install(R"({"remoteConfig": {"interstitial_show_per_level": "9"}, "remoteFetch": )" +
          GetParam().behaviour + "}");
  FirebaseDefaultSO defaults;
  defaults.keys = {"interstitial_show_per_level", "show_remove_ads_iap"};
  defaults.values = {"3", "true"};
  int raises = 0;
  const Listening initialized(RemoteConfigManager::OnInitialized, [&] { ++raises; });
  // Before InitAsync not even the defaults are there.
  EXPECT_EQ(RemoteConfigManager::interstitial_show_per_level(), 0);

  const Task<> settled = RemoteConfigManager::InitAsync(defaults);
  EXPECT_EQ(RemoteConfigManager::interstitial_show_per_level(), byDefault);
  if (GetParam().settlesAfter > 0) {
    // Brackets the moment: for 4.8 it must be unsettled at 4.75 and settled at 4.85.
    RunSeconds(GetParam().settlesAfter - 0.05);
    EXPECT_FALSE(RemoteConfigManager::isInitialized());
    RunSeconds(0.1);
  }
  EXPECT_TRUE(settled.IsCompleted());
  EXPECT_TRUE(RemoteConfigManager::isInitialized());

  // Long enough for the answers due at 5.2 to arrive, which must neither raise the event again nor
  // change the value.
  RunSeconds(6);
  EXPECT_EQ(raises, 1);
  EXPECT_EQ(RemoteConfigManager::interstitial_show_per_level(), GetParam().value);
  // The fetch does not have this key, so its default must survive even when the other value is
  // replaced.
  EXPECT_TRUE(RemoteConfigManager::show_remove_ads_iap());
}

using RemoteDefaults = ServicesTest;

TEST_F(RemoteDefaults, TheShippedOnesParseAsTheirReadersExpect) {
  Install();
  RemoteConfigManager::InitAsync(LoadAsset<FirebaseDefaultSO>("RemoteDefaults"));
  RunSeconds(0.2);
  // Reading through the real rules catches a default that is present but malformed.
  EXPECT_GT(Rules::GetRemoveAdsPopupRules().Result().value().frequency, 0);
  EXPECT_GT(Json::Parse(RemoteConfigManager::rate_us_show_level()).AsArray().at(0).AsInt(), 0);
  EXPECT_GT(RemoteConfigManager::interstitial_show_first_level(), 0);
  EXPECT_GT(RemoteConfigManager::interstitial_show_per_level(), 0);
  EXPECT_TRUE(RemoteConfigManager::show_remove_ads_iap());
}

TEST_F(RemoteDefaults, AKeyListedTwiceIsReportedAndTheStartStillSettles) {
  Install();
  StartAnalytics();
  FirebaseDefaultSO defaults;
  // Both lists become "twice", "twice", so the key repeats while keys and values still pair up.
  defaults.keys = defaults.values = {"twice", "twice"};
  EXPECT_TRUE(RemoteConfigManager::InitAsync(defaults).IsCompleted());
  EXPECT_THAT(CrashReports(), ElementsAre(HasSubstr("\"twice\" is listed twice")));
}

}  // namespace
