/*
 * Takes the ad manager through whole shows against simulated ad services, whose behaviour each
 * test sets with a piece of JSON. Create installs those settings and builds the manager, Start
 * also initializes it and lets time pass for the first loads, and a test then shows an ad, taps
 * its close button and compares the returned task, the events and the logged service calls. The
 * mediation is asked first and the ad network steps in where it has nothing. The last tests
 * replace both services by one object whose shows throw, to check failures and the timing of
 * retries.
 */
#include "data/player/user.h"
#include "foundation/build_settings.h"
#include "foundation/services.h"
#include "platform/core/clock.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/template.h"
#include "platform/sdk/ad_network.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/sdk.h"
#include "platform/text/text.h"
#include "services/ads/ad_manager.h"
#include "services/ads/mediation/mediation_wrapper.h"
#include "services/ads/network/network_units.h"
#include "services/consent/consent_manager.h"
#include "services/unused/ad_manager_dummy.h"
#include "services_test.h"

namespace {

// With nothing to be had from the mediation, a video has to come from the ad network.
constexpr auto onlyNetwork = R"({"mediation": {"mode": "empty"}})";

class Ads : public ServicesTest {
 protected:
  // Init is left to the caller, so that a test can ask for a banner, change the player's purchases
  // or exchange the services before the manager starts.
  void Create(std::string_view settings) {
    Install(settings);
    StartAnalytics();
    ads = Instantiate(Template<AdManager>::Named("Services"));
  }

  void Start(std::string_view settings = "{}") {
    Create(settings);
    ads->Init();
    RunSeconds(1.5);
  }

  /// The text by which each banner on the screen tells who serves it.
  static std::vector<std::string> Banners() {
    // Looks through the root objects of the scenes, so an empty list means no banner and two
    // entries mean that two banners are up at once.
    std::vector<std::string> sources;
    for (const auto& root : Scenes::Roots()) {
      if (root->Name() != "TestBanner") continue;
      sources.push_back(root->FindDescendant("Source")->GetComponent<Text>()->GetText());
    }
    return sources;
  }

  // Revenue events are dropped here so that the table of paths can list just the steps of a show.
  static std::vector<std::string> EventsBesideRevenue() {
    std::vector<std::string> events = SentEvents();
    std::erase_if(events, [](const auto& event) { return event.starts_with("ad_impression"); });
    return events;
  }

  // Keeps three states apart: no value while the ad is still open, otherwise the true or false
  // that the show ended with. Comparing with false therefore also checks that the task has
  // completed.
  static std::optional<bool> ResultOf(const Task<bool>& show) {
    return show.IsCompleted() ? std::optional(show.Result()) : std::nullopt;
  }

  Ref<AdManager> ads;
};

// One way through a show, with the result expected while the ad is up, the result after it has
// closed and the events that a single show adds.
struct Path {
  const char* name;
  const char* settings;
  bool isVideo;
  double secondsWatched;  // Below 0 where no ad appears.
  std::optional<bool> resultOnScreen;
  bool result;
  std::vector<std::string> events;
};

// These strings must stay above `paths`: globals of one file are initialized from top to bottom,
// and the table copies them while it is being built.
const std::string asked = "c_Rewarded_Total";
const std::string closedByMediation = asked + R"({"level":"0007","source":"MAX"})";
const std::string closedByNetwork = asked + R"({"level":"0007","source":"ADMOB"})";
constexpr auto mediationFails = R"({"mediation": {"mode": "fails"}})";

// The two mediation videos close at 3.1 and 2.8 seconds, on either side of the moment that earns
// the reward. The mediation's task stays open until the ad closes, while the network's already
// holds true on the screen. An interstitial that fails to display still ends with true, since
// nothing was to be earned, but a failed video ends with false.
const Path paths[] = {
    {"Interstitial",
     "{}",
     false,
     1,
     {},
     true,
     {"c_Interstitial_Total", R"(c_Interstital_Total{"level":"0007","source":"MAX"})"}},
    {"InterstitialFailsToDisplay", mediationFails, false, -1, {}, true, {"c_Interstitial_Total"}},
    {"VideoWatched", "{}", true, 3.1, {}, true, {asked, closedByMediation}},
    {"VideoClosedEarly", "{}", true, 2.8, {}, false, {asked, closedByMediation}},
    {"VideoFailsToDisplay", mediationFails, true, -1, {}, false, {asked}},
    {"NetworkVideoWatched", onlyNetwork, true, 3.1, true, true, {asked, closedByNetwork}},
    {"NetworkVideoClosedEarly", onlyNetwork, true, 1, {}, false, {asked, closedByNetwork}},
    {"NetworkVideoFailsToDisplay",
     R"({"mediation": {"mode": "empty"}, "adNetwork": {"mode": "fails"}})",
     true,
     -1,
     {},
     false,
     {asked}},
};

class AdPaths : public Ads, public testing::WithParamInterface<Path> {};
INSTANTIATE_TEST_SUITE_P(Each, AdPaths, testing::ValuesIn(paths),
                         [](const auto& info) { return info.param.name; });

TEST_P(AdPaths, EndsWithItsResultAndCanBeTakenAgain) {
  const Path& path = GetParam();
  Start(path.settings);
  std::vector<std::string> expected;
  // The second round shows that the first left nothing behind and that a new ad was loaded. The
  // expected events add up over the rounds, so VideoWatched must have sent four by the end.
  for (int round = 1; round <= 2; ++round) {
    const Task<bool> show = path.isVideo ? ads->ShowRewarded() : ads->ShowInterstitial();
    if (path.secondsWatched >= 0) {
      RunSeconds(path.secondsWatched);
      EXPECT_EQ(ResultOf(show), path.resultOnScreen);
      Tap("adCloseButton");
    }
    RunFrames(2);
    EXPECT_EQ(ResultOf(show), path.result);
    EXPECT_FALSE(IsShown("adCloseButton"));
    // A failed interstitial counts as a show too: its count is 1 after the first round and 2 after
    // the second.
    EXPECT_EQ(ads->InterstitialShowCount(), path.isVideo ? 0 : round);
    expected.insert(expected.end(), path.events.begin(), path.events.end());
    EXPECT_EQ(EventsBesideRevenue(), expected);
    RunSeconds(1);  // Long enough for a load, and too short for a retry.
  }
}

TEST_F(Ads, AnswerFalseAtOnceWhileNothingIsReady) {
  Create(R"({"mediation": {"mode": "empty"}, "adNetwork": {"mode": "empty"}})");
  // The first pass asks before Init and the second after it, when the loads have found nothing. A
  // refused show must not even send the event that counts requests.
  for (const bool started : {false, true}) {
    if (started) ads->Init();
    RunSeconds(2);
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_EQ(ResultOf(ads->ShowInterstitial()), false);
    EXPECT_EQ(ResultOf(ads->ShowRewarded()), false);
  }
  EXPECT_EQ(ads->InterstitialShowCount(), 0);
  EXPECT_THAT(SentEvents(), IsEmpty());
}

TEST_F(Ads, ASecondShowIsRefusedAndLeavesTheFirstAlone) {
  Start();
  const Task<bool> first = ads->ShowRewarded();
  // While one ad is open, any other show completes with false at once. It must not take over the
  // first one's callback, whose reward is still checked below.
  EXPECT_EQ(ResultOf(ads->ShowRewarded()), false);
  EXPECT_EQ(ResultOf(ads->ShowInterstitial()), false);
  EXPECT_EQ(ads->InterstitialShowCount(), 0);
  RunSeconds(3.1);
  Tap("adCloseButton");
  EXPECT_EQ(ResultOf(first), true);

  RunSeconds(1);
  const Task<bool> unwatched = ads->ShowRewarded();
  RunFrames();
  Tap("adCloseButton");
  EXPECT_EQ(ResultOf(unwatched), false) << "the last video's reward must not carry over";
}

TEST_F(Ads, RemovalEndsBannersAndInterstitialsButNotVideos) {
  // Banners refresh every second here, so the three seconds below give a removed one several
  // chances to come back.
  Start(R"({"mediation": {"bannerRefresh": 1}})");
  ads->ShowBanner();
  ASSERT_THAT(Banners(), SizeIs(1));
  User::cur().SetRemovedAds(true);
  ads->ShowBanner();
  RunSeconds(3);
  EXPECT_THAT(Banners(), IsEmpty());
  EXPECT_EQ(ResultOf(ads->ShowInterstitial()), false);
  ads->ShowRewarded();
  EXPECT_TRUE(IsShown("TestVideo"));
}

// A banner asked for before Init is remembered until the start, which has to look at the purchase
// again before it shows anything.
TEST_F(Ads, RemovalBeforeTheStartDropsAWaitingBanner) {
  Create("{}");
  ads->ShowBanner();
  User::cur().SetRemovedAds(true);
  ads->Init();
  RunSeconds(3);
  EXPECT_THAT(Banners(), IsEmpty());
}

TEST_F(Ads, TheFirstBannerToLoadShowsUntilTheMediationHasOne) {
  Create(R"({"mediation": {"delay": 1}, "adNetwork": {"delay": 0.2}})");
  ads->ShowBanner();
  ads->Init();
  RunSeconds(1);
  EXPECT_THAT(Banners(), ElementsAre(HasSubstr("ad network")));
  RunSeconds(1.5);
  EXPECT_THAT(Banners(), ElementsAre(HasSubstr("mediation")));
  EXPECT_THAT(SentEvents(),
              ElementsAre(R"(ad_impression{"ad_platform":"AppLovin","ad_source":"Test network",)"
                          R"("ad_unit_name":")" +
                          std::string(BuildSettings::mediationBannerId) +
                          R"(","ad_format":"banner","value":0.0002,"currency":"USD"})"));

  ads->HideBanner();
  RunFrames();
  EXPECT_THAT(Banners(), IsEmpty());
  // Asking twice must not show twice: the log holds one show from the first appearance and one
  // from this pair.
  ads->ShowBanner();
  ads->ShowBanner();
  EXPECT_THAT(Banners(), ElementsAre(HasSubstr("mediation")));
  EXPECT_THAT(LoggedCalls("mediation", "show"), SizeIs(2));
}

TEST_F(Ads, TheNetworkShowsItsFirstUnitThatIsLoaded) {
  Start(onlyNetwork);
  // The first show uses up the first unit. With no pause it is still loading, so the second show
  // takes the second unit. One second later the first is ready again and is preferred, which gives
  // units 0, 1, 0.
  for (const double pause : {0.0, 1.0, 0.0}) {
    ads->ShowRewarded();
    RunFrames();
    Tap("adCloseButton");
    RunSeconds(pause);
  }
  const auto& ids = BuildSettings::networkRewardedIds;
  EXPECT_THAT(LoggedTexts("adNetwork", "show", "unit"), ElementsAre(ids[0], ids[1], ids[0]));
}

TEST_F(Ads, TheNetworksUnusedInterstitialWorks) {
  Start();
  AdmobAdSDK::Interstitial unit("unit", *ads->GetComponent<AdmobAdSDK>());
  int closes = 0;
  RunSeconds(1);
  unit.Show([&] { ++closes; });
  RunFrames();
  Tap("adCloseButton");
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(SentEvents(), ElementsAre(R"(c_Interstital_Total{"level":"0007","source":"ADMOB"})"));
  // The flag outlasts the ad: it is still set right after the close callback and has dropped 3.1
  // seconds later.
  EXPECT_TRUE(unit.isAdPlaying());
  RunSeconds(3.1);
  EXPECT_FALSE(unit.isAdPlaying());
}

// The same point on the screen is hit while the ad is up and free once it has gone, so it was the
// ad that took the press. The back key closes the ad and is kept from the game, and only the next
// press reaches it.
TEST_F(Ads, AFullScreenAdTakesEveryPressAndTheBackKey) {
  Start();
  const Task<bool> show = ads->ShowInterstitial();
  RunFrames();
  EXPECT_TRUE(HitTest({-3, -5}).object);
  Input::FeedBack();
  RunFrames();
  EXPECT_FALSE(Input::WasBackPressed());
  EXPECT_EQ(ResultOf(show), true);

  EXPECT_FALSE(HitTest({-3, -5}).object);
  Input::FeedBack();
  RunFrames();
  EXPECT_TRUE(Input::WasBackPressed());
}

TEST_F(Ads, TheMediationIsToldThePrivacyChoicesAtItsStart) {
  // The choice must be made before Start, as it is handed over together with the call that starts
  // the mediation.
  TarskGdprManager::SetIsDoNotSell(true);
  Start();
  const Json start = LoggedCalls("mediation", "start").at(0);
  EXPECT_TRUE(start.At("doNotSell").AsBool());
  EXPECT_TRUE(start.At("hasUserConsent").AsBool());
}

TEST_F(Ads, ASecondServiceRemovesItself) {
  Create("{}");
  const Ref<AdManager> second = Instantiate(Template<AdManager>::Named("Services"));
  RunFrames();
  // The reference turns false once its object is destroyed, which takes a frame. The service that
  // was registered first stays in place.
  EXPECT_FALSE(second);
  EXPECT_EQ(Services::AdManager().Get(), ads.Get());
}

TEST_F(Ads, TheDummyWorksOnlyWhenCalledDirectly) {
  AdManagerDummy dummy;
  EXPECT_EQ(ResultOf(dummy.ShowRewarded()), true);
  // Which function runs depends on the type it is called through: the class's own answers true,
  // and the interface's throws.
  EXPECT_THROW(static_cast<IAdManager&>(dummy).ShowRewarded(), std::logic_error);
}

/// Both services at once: the loads that `failingLoads` names fail, and every show throws.
class UnreliableAds final : public MediationSdk, public AdNetworkSdk {
 public:
  // Attempts are counted per unit and from 1, because TryLoad notes the time of a load before it
  // asks.
  std::function<bool(std::size_t attempt)> failingLoads = [](std::size_t) { return false; };
  std::map<std::string, std::vector<double>, std::less<>> loadTimes;

 private:
  // Claims that it can be shown, so the manager gets as far as Show and meets the exception there.
  struct Ad final : FullScreenAd {
    bool CanShow() override { return true; }
    void Show(std::function<void()>) override { throw SdkError("cannot show"); }
  };

  bool TryLoad(const std::string& unit) {
    loadTimes[unit].push_back(Clock::GameTime());
    return !failingLoads(loadTimes[unit].size());
  }

  void SubscribeInitialized(std::function<void()> listener) override { listener(); }
  void Subscribe(AdFormat format, std::function<void(MediationEvent)> listener) override {
    listeners[format] = listener;
  }
  void Load(AdFormat format, const std::string& unit) override {
    using enum MediationEvent::Kind;
    // The flag is set before the listener hears of the load, as the listener may ask IsReady at
    // once. A listener must be subscribed by then, since calling an empty function throws.
    ready[format] = TryLoad(unit);
    listeners[format]({ready[format] ? loaded : loadFailed});
  }
  bool IsReady(AdFormat format, const std::string&) override { return ready[format]; }
  void Show(AdFormat format, const std::string&) override {
    // The ad is spent before the exception leaves, so the next video request finds the mediation
    // empty and goes on to the network.
    ready[format] = false;
    throw SdkError("cannot show");
  }

  void Initialize(std::function<void()> onComplete) override { onComplete(); }
  void Load(AdFormat, const std::string& unit, LoadCallback onComplete) override {
    // The message is passed along with a loaded ad as well, so the receiver has to judge by the
    // pointer.
    onComplete(TryLoad(unit) ? std::make_shared<Ad>() : nullptr, "no ad");
  }
  std::shared_ptr<BannerView> CreateBannerView(const std::string&, BannerSize,
                                               BannerPosition) override {
    throw SdkError("no banner");
  }

  void SetCreativeDebuggerEnabled(bool) override {}
  void SetVerboseLogging(bool) override {}
  void SetHasUserConsent(bool) override {}
  void SetDoNotSell(bool) override {}
  void Initialize() override {}
  void ShowMediationDebugger() override {}
  void CreateBanner(const std::string&, BannerPosition) override {}
  void SetBannerBackgroundColor(const std::string&, Color) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  void SetRaiseEventsOnMainThread(bool) override {}

  std::map<AdFormat, std::function<void(MediationEvent)>> listeners;
  std::map<AdFormat, bool> ready;
};

class AdsWithTrouble : public Ads {
 protected:
  // The services are exchanged after the manager is built but before Init, which makes the first
  // loads reach them. One object answers for both interfaces. `service` is declared further down,
  // yet exists already, as members are initialized before the constructor's body runs.
  AdsWithTrouble() {
    Create("{}");
    InstallSdk<MediationSdk>(service);
    InstallSdk<AdNetworkSdk>(service);
    ads->Init();
  }

  /// The mediation's video, the network's and the interstitial.
  std::vector<std::optional<bool>> ShowEach() {
    // Braces fix the order from left to right. The first video fails in the mediation, which
    // leaves the second one to the network.
    return {ResultOf(ads->ShowRewarded()), ResultOf(ads->ShowRewarded()),
            ResultOf(ads->ShowInterstitial())};
  }

  std::shared_ptr<UnreliableAds> service = std::make_shared<UnreliableAds>();
  const std::string units[3] = {std::string(BuildSettings::mediationRewardedId),
                                std::string(BuildSettings::networkRewardedIds[0]),
                                std::string(BuildSettings::mediationInterstitialId)};
};

TEST_F(AdsWithTrouble, AShowThatThrowsIsAFailureToDisplay) {
  RunFrames(10);
  EXPECT_THAT(ShowEach(), ElementsAre(false, false, true));
  RunFrames(5);
  // Two loads per unit: the one at the start and the one that replaces the ad whose show threw.
  // That second load follows within a few frames and waits for no retry delay.
  for (const std::string& unit : units) EXPECT_THAT(service->loadTimes[unit], SizeIs(2)) << unit;
}

TEST_F(AdsWithTrouble, RetriesDoubleUpToAMinuteAndStartOverAfterASuccess) {
  // Attempts 1 to 7 fail and are followed by waits of 2, 4, 8, 16, 32, 64 and 64 seconds, 190 in
  // all, so the eighth succeeds before the 200 seconds are over.
  service->failingLoads = [](std::size_t attempt) { return attempt != 8; };
  RunSeconds(200);
  ShowEach();
  // Showing the ads sets off attempt 9, which fails. Attempts 10 and 11 follow after 2 and 4 more
  // seconds, within these 7, and a further wait of 8 would not fit. The wait matched by `_` is the
  // time for which the loaded ad lay unused.
  RunSeconds(7);
  for (const std::string& unit : units) {
    const std::vector<double>& times = service->loadTimes[unit];
    std::vector<long> waits;
    // Rounding takes out the fractions of a second by which a frame can come late.
    for (std::size_t i = 1; i < times.size(); ++i)
      waits.push_back(std::lround(times[i] - times[i - 1]));
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, testing::_, 2, 4)) << unit;
  }
}

}  // namespace
