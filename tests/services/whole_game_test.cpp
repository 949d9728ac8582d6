/*
 * Plays the whole game with its services in trouble, and stops it in the middle of a grant. Some
 * tests drive the game in this process; others run a playtest on a data folder, then start again
 * from what it left there. The store's ledger and the saved record must together be enough to
 * finish a paid bundle exactly once.
 */
#include "data/player/user.h"
#include "foundation/services.h"
#include "game_support/game_test.h"
#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "platform/device/preferences.h"
#include "services/ads/i_ad_manager.h"
#include "services/consent/consent_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "support/scope_guard.h"

namespace {

using ServicesInGame = GameTest;

class EveryService : public GameTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(When, EveryService, testing::Values("empty", "fails", "throws", "slow"),
                         [](const auto& info) { return info.param; });

TEST_P(EveryService, LetsTheGameStartAndNothingWaitsForEver) {
  const std::string_view trouble = GetParam();
  // The slow case answers after 4 seconds; the others use their name as the mode.
  const Json behaviour = trouble == "slow" ? Json().Set("delay", 4) : Json().Set("mode", trouble);
  Json services;
  for (const char* name :
       {"mediation", "adNetwork", "analytics", "crashReports", "attribution", "social",
        "remoteFetch", "notifications", "messaging", "consent", "store"}) {
    services.Set(name, behaviour);
  }
  // Written before the game starts, since the services take their behaviour from it.
  folder.Write("services.json", services.Dump());

  Game();
  EXPECT_EQ(Scenes::ActiveName(), "Level1");
  // Outlasts both the 4 second delay and the 5 second limit on the remote fetch.
  Play("pause\nresume\nwait 9");
  EXPECT_TRUE(RemoteConfigManager::isInitialized());
  EXPECT_GT(RemoteConfigManager::interstitial_show_per_level(), 0);
  EXPECT_TRUE(TarskGdprManager::GetGdprType().IsCompleted());
  const Task<bool> video = Services::AdManager()->ShowRewarded();
  Play("wait 0.1");
  // A video that cannot be shown must end with no reward within 0.1 of a second, or the player
  // would be left waiting for it.
  EXPECT_FALSE(video.Result());
}

TEST_F(ServicesInGame, ConsentGivenInALevelStartsAdsThatStayThroughSceneLoads) {
  folder.Write("services.json", R"({"consent": {"region": "eea"}})");
  // Going back must not dismiss the consent form: its button is still there to be clicked below,
  // and until then there is no banner.
  Play("wait 2\nback\nwait 0.5");
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_FALSE(Scenes::FindObject("TestBanner"));
  Play("click consentAcceptButton\nwait 2");

  const Task<bool> video = Services::AdManager()->ShowRewarded();
  // The level is loaded while the video is open, so both the video and the banner must outlive the
  // scene change.
  Play("level 1\nwait 3.1\nclick adCloseButton\nwait 0.1");
  EXPECT_TRUE(video.Result());
  EXPECT_TRUE(Scenes::FindObject("TestBanner"));
}

constexpr auto paidBundle = R"({"purchases": [
    {"product": "com.tarskgames.quorvel.bundle2", "transaction": "paid earlier"}]})";

/// Starts the game again, and expects it to end up with that bundle exactly once.
void ExpectOneBundleAfterRestart(const TempFolder& data) {
  // Three seconds are enough to finish a grant that starts over.
  const Json user = RunPlaytest(data.Path(), "wait 3\nstate").LastState().At("user");
  // The 100 is what the player has without the bundle; a lost grant would leave 100 and a repeated
  // one 50100.
  EXPECT_EQ(user.At("gold").AsInt(), 100 + 25000);
  EXPECT_EQ(user.At("boostersOwned").Dump(), R"({"extraBall":5,"tubeEnlarger":5,"newBlock":5})");
  EXPECT_THAT(ReadFile(data.Path() / "store.json"), Not(testing::HasSubstr("paid earlier")));
  // The record must not keep the transaction either, once the store has let go of it.
  EXPECT_THAT(ReadFile(data.Path() / "prefs.json"), Not(testing::HasSubstr("paid earlier")));
}

TEST_F(ServicesInGame, StoppingDuringAGrantNeitherLosesThePurchaseNorRepeatsIt) {
  // A pause saves the record with a part of the bundle in it.
  for (const char* script :
       {"wait 0.05", "wait 0.7", "wait 1.35", "wait 1.45", "wait 2", "wait 0.3\npause",
        "wait 0.9\npause", "wait 1.3\npause", "wait 0.3\npause\nresume\nwait 0.6"}) {
    SCOPED_TRACE(script);
    // A new folder for each script, so that no run starts from another's files.
    const TempFolder data;
    data.Write("store.json", paidBundle);
    ASSERT_EQ(RunPlaytest(data.Path(), script).exitCode, 0);
    ExpectOneBundleAfterRestart(data);
  }
}

TEST_F(ServicesInGame, AGrantIsFinishedFromWhateverWasOnTheDisk) {
  folder.Write("store.json", paidBundle);
  const auto restartFromHere = [&](const char* when) {
    SCOPED_TRACE(when);
    const TempFolder data;
    // Pairs the preferences as they are now with an unconfirmed payment, as if the game had
    // stopped at this moment.
    data.Write("prefs.json", ReadFile(folder.Path() / "prefs.json"));
    data.Write("store.json", paidBundle);
    ExpectOneBundleAfterRestart(data);
  };
  // The grant is under way here and not yet saved. The flush then writes an unrelated setting.
  Play("wait 0.9");
  Preferences::SetInt("soundOn", 0);
  Preferences::Flush();
  restartFromHere("the preferences were written without the record");

  const ScopeGuard restore([real = fileCalls] { fileCalls = real; });
  static const auto realRename = fileCalls.rename;
  fileCalls.rename = [](const char* from, const char* to) {
    // Only the store's file fails to be replaced, so the record is saved while the payment stays
    // unconfirmed.
    return std::string_view(to).ends_with("store.json") ? -1 : realRename(from, to);
  };
  Play("wait 1");
  // Without a saved grant, the restart below would not test for a repeated one.
  ASSERT_EQ(User::LoadUser().Gold(), 100 + 25000);
  restartFromHere("the record was saved and the purchase not confirmed");
}

}  // namespace
