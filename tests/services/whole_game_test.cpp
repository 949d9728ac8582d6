#include <fmt/format.h>

#include "foundation/services.h"
#include "game_support/game_test.h"
#include "services/ads/i_ad_manager.h"
#include "services/consent/consent_manager.h"
#include "services/remote_config/remote_config_manager.h"

namespace {

using ServicesInGame = GameTest;

class EveryService : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(When, EveryService, testing::Values("empty", "fails", "throws", "slow"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryService, LetsTheGameStartAndNothingWaitsForEver) {
  const std::string_view trouble = GetParam();
  const Json behaviour = trouble == "slow" ? Json().Set("delay", 4) : Json().Set("mode", trouble);
  Json services;
  for (const char* name :
       {"mediation", "adNetwork", "analytics", "crashReports", "attribution", "social",
        "remoteFetch", "notifications", "messaging", "consent", "store"}) {
    services.Set(name, behaviour);
  }
  folder.Write("services.json", services.Dump());

  Game();
  EXPECT_EQ(Scenes::ActiveName(), "Level1");
  Play("pause\nresume\nwait 9");
  EXPECT_TRUE(RemoteConfigManager::isInitialized());
  EXPECT_GT(RemoteConfigManager::interstitial_show_per_level(), 0);
  EXPECT_TRUE(TarskGdprManager::GetGdprType().IsCompleted());
  const Task<bool> video = Services::AdManager()->ShowRewarded();
  Play("wait 0.1");
  EXPECT_FALSE(video.Result());
}

TEST_F(ServicesInGame, ConsentGivenInALevelStartsAdsThatStayThroughSceneLoads) {
  folder.Write("services.json", R"({"consent": {"region": "eea"}})");
  Play("wait 2\nback\nwait 0.5");
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_FALSE(Scenes::FindObject("TestBanner"));
  Play("click consentAcceptButton\nwait 2");

  const Task<bool> video = Services::AdManager()->ShowRewarded();
  Play("level 1\nwait 3.1\nclick adCloseButton\nwait 0.1");
  EXPECT_TRUE(video.Result());
  EXPECT_TRUE(Scenes::FindObject("TestBanner"));
}

TEST_F(ServicesInGame, StoppingDuringAGrantNeitherLosesThePurchaseNorRepeatsIt) {
  for (const double stopAfter : {0.05, 0.2, 0.7, 1.1, 1.35, 1.4, 1.45, 1.5, 2.0}) {
    const TempFolder data;
    data.Write("store.json", R"({"purchases": [
        {"product": "com.tarskgames.quorvel.bundle2", "transaction": "paid earlier"}]})");
    ASSERT_EQ(RunPlaytest(data.Path(), fmt::format("wait {}", stopAfter)).exitCode, 0);
    const Json user = RunPlaytest(data.Path(), "wait 3\nstate").LastState().At("user");
    EXPECT_EQ(user.At("gold").AsInt(), 100 + 25000) << stopAfter;
  }
}

}  // namespace
