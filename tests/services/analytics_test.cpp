/*
 * Checks what reaches the analytics, crash report, attribution and social services, and when. The
 * tests install settings, call the managers' static functions, let time pass and then read back
 * the calls that the simulated services logged. Events and errors from before the start are held
 * back and go out in order once it succeeds. Because the managers are static, the order of
 * installing, starting and logging within a test matters.
 */
#include "platform/sdk/analytics.h"
#include "data/player/user.h"
#include "foundation/build_settings.h"
#include "foundation/qrn_debug.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/sdk/sdk.h"
#include "platform/sdk/store.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_manager.h"
#include "services/attribution/social_manager.h"
#include "services_test.h"

namespace {

using Analytics = ServicesTest;

TEST_F(Analytics, HeldBackEventsGoOutInOrderAsTheyWereLogged) {
  Install();
  AnalyticsManager::LogFirebaseEventWithLevel("first");
  QRNDebug::LogError("early trouble");
  AnalyticsManager::Init();
  // The level changes while "first" is still held back, yet that event goes out with 0007:
  // parameters are fixed when an event is logged, not when it is sent.
  User::cur().SetLevel(12345);
  AnalyticsManager::LogFirebaseEventWithParameters("second", {"b", "1", "a", "2"});
  EXPECT_TRUE(AnalyticsManager::Init().IsCompleted()) << "a second start does nothing";
  // Init returns before the service is ready, so nothing may have gone out yet. The 0.2 seconds
  // below let the start finish.
  EXPECT_THAT(SentEvents(), IsEmpty());
  EXPECT_THAT(CrashReports(), IsEmpty());

  RunSeconds(0.2);
  AnalyticsManager::LogFirebaseEventWithLevel("third");
  AnalyticsManager::LogFirebaseEventSingle("once");
  AnalyticsManager::LogFirebaseEventSingle("once");
  // Names and values alternate in the list, so three entries leave "b" without a value. Such an
  // event is not sent and is reported as an error instead.
  AnalyticsManager::LogFirebaseEventWithParameters("odd", {"a", "1", "b"});
  EXPECT_THAT(SentEvents(), ElementsAre(R"(first{"level":"0007"})", R"(second{"b":"1","a":"2"})",
                                        R"(third{"level":"12345"})", "once"));
  EXPECT_THAT(CrashReports(),
              ElementsAre("early trouble",
                          "LogEventWithParameters(odd) parameters must be multiple of 2(cur3)!"));
  EXPECT_THAT(LoggedTexts("crashReports", "setUserId", "id"), ElementsAre(Device::Identifier()));
}

TEST_F(Analytics, ATestDeviceSendsNothing) {
  // The mark has to be stored before the start. It silences attribution events as well as
  // analytics.
  Preferences::SetInt("DID_USE_TEST_BUILD", 1);
  Install();
  StartAnalytics();
  AnalyticsManager::LogFirebaseEvent("plain");
  AnalyticsManager::LogFirebaseEventWithLevel("withLevel");
  AnalyticsManager::TrackAdjustEvent("token1");
  EXPECT_THAT(SentEvents(), IsEmpty());
  EXPECT_THAT(LoggedCalls("attribution", "event"), IsEmpty());
}

TEST_F(Analytics, AFailedStartCompletesAndHoldsBackAllButAttributionForGood) {
  Install(R"({"analytics": {"mode": "fails"}})");
  StartAnalytics();
  EXPECT_THAT(logged, Contains("Could not resolve all Firebase dependencies: Broken"));
  // A working service and another start do not bring events back after the failure, while
  // attribution events still go out.
  Install();
  StartAnalytics();
  AnalyticsManager::LogFirebaseEvent("lost");
  EXPECT_THAT(SentEvents(), IsEmpty());

  // A purchase is tracked twice, first under its own token and then under the shared revenue
  // token, and that second event carries the price.
  AnalyticsManager::TrackAdjustIAPEvent({.metadata = {"", "", "EUR", 1.99}}, "token1");
  EXPECT_THAT(LoggedTexts("attribution", "event", "token"),
              ElementsAre("token1", BuildSettings::attributionRevenueToken));
  EXPECT_EQ(LoggedCalls("attribution", "event").at(1).At("revenue").AsNumber(), 1.99);
}

TEST_F(Analytics, AFailedSendIsReported) {
  Install();
  StartAnalytics();
  // The service breaks only after a good start, so it is the sending alone that fails. The
  // exception must not reach the caller and ends up as a crash report.
  Install(R"({"analytics": {"mode": "throws"}})");
  AnalyticsManager::LogFirebaseEvent("doomed");
  EXPECT_THAT(
      CrashReports(),
      ElementsAre(StartsWith("[ANALYTICS]Failed to log firebase event doomed with error ")));
}

// An error that cannot be reported must not breed further reports without end. The one held back
// until the start costs two attempts and the one logged afterwards a single attempt, which makes
// three.
TEST_F(Analytics, ACrashReporterThatAlwaysFailsIsTriedAtMostTwiceForAnError) {
  struct Failing final : CrashReportSdk {
    void SetUserId(const std::string&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void LogException(const std::exception&) override {
      ++attempts;
      throw SdkError("down");
    }
    int attempts = 0;
  };
  const auto reporter = std::make_shared<Failing>();
  Install();
  InstallSdk<CrashReportSdk>(reporter);
  QRNDebug::LogError("held back");
  StartAnalytics();
  EXPECT_EQ(reporter->attempts, 2);
  QRNDebug::LogError("at once");
  EXPECT_EQ(reporter->attempts, 3);
}

TEST_F(Analytics, AnAttributionIsStoredAtOnceAndReportedOncePerInstall) {
  Install(R"({"attribution": {"network": "Hill Side Installs", "campaign": "spring"}})");
  // The attribution arrives before analytics has started. It is stored right away, while its
  // events wait for the start.
  AdjustManager::Init();
  EXPECT_FALSE(AdjustManager::didFetchCampaignInfo());
  RunSeconds(0.2);
  EXPECT_EQ(Preferences::GetString("adjust_network"), "Hill Side Installs");
  EXPECT_EQ(Preferences::GetString("adjust_campaign"), "spring");

  StartAnalytics();
  // A later attribution sends nothing more, as this install has already been reported. In the
  // event's name the network has lost its spaces and its last word: "Hill Side Installs" gives
  // HillSide.
  AdjustManager::OnAdjustAttributeReceived(Attribution{.network = "Another"});
  EXPECT_THAT(
      SentEvents(),
      ElementsAre(
          "c_adj_HillSide",
          R"(c_adjust_attribution{"trackerToken":"local0","trackerName":"Hill Side Installs",)"
          R"("network":"Hill Side Installs","campaign":"spring","adgroup":"","creative":"",)"
          R"("clickLabel":"","adid":"","costType":"","costAmount":0.0,"costCurrency":""})"));

  EXPECT_FALSE(AdjustManager::isFromRewardedCampaign());
  // The answer follows the stored network, so changing the preference is enough to turn it.
  Preferences::SetString("adjust_network", "ad4game");
  EXPECT_TRUE(AdjustManager::isFromRewardedCampaign());
}

TEST_F(Analytics, TheSocialServiceIsActivatedOnlyOnceItHasStarted) {
  const struct {
    std::string mode;
    // The working mode comes last, so neither failing round can find a start that was already
    // made.
    bool starts;
  } cases[] = {{"throws", false}, {"fails", false}, {"works", true}};
  for (const auto& [mode, starts] : cases) {
    Install(R"({"social": {"mode": ")" + mode + "\"}}");
    FacebookManager::Init();
    RunSeconds(0.2);
    EXPECT_EQ(FacebookManager::isInitialized(), starts) << mode;
    EXPECT_THAT(LoggedCalls("social", "activateApp"), SizeIs(starts ? 1 : 0)) << mode;
  }
}

}  // namespace
