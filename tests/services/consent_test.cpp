/*
 * Checks when the consent flow lets ads start, and which privacy entry the game offers. Run
 * installs a region and a mode, builds a new manager as a start of the game would, and counts the
 * calls that allow ads. Choices last from one Run to the next, which is how the tests try a second
 * start. The last test has two threads finish the flow at the same moment and expects a single
 * start.
 */
#include <barrier>
#include <thread>

#include "platform/device/preferences.h"
#include "platform/input/input.h"
#include "platform/sdk/consent.h"
#include "platform/sdk/sdk.h"
#include "services/consent/consent_manager.h"
#include "services_test.h"

namespace {

constexpr auto needsConsent = R"({"consent": {"region": "eea"}})";

class Consent : public ServicesTest {
 protected:
  /// A new manager runs its flow, as at a start of the game.
  void Begin() {
    // Counts from zero at every start, so a 1 after a second Run belongs to that run alone.
    adStarts = 0;
    Build(R"({"TarskGdprManager": {}})")->GetComponent<TarskGdprManager>()->Init([this] {
      // The service may answer on any thread, but ads have to be started on the main one.
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++adStarts;
    });
  }

  void Run(std::string_view settings) {
    Install(settings);
    Begin();
    RunSeconds(0.5);
  }

  static TarskGdprType Entry() { return TarskGdprManager::GetGdprType().Result(); }

  const std::thread::id mainThread = std::this_thread::get_id();
  int adStarts = 0;
};

TEST_F(Consent, AdsStartOnceWithoutAFormWhereNoneIsNeededOrTheServiceFails) {
  // No form is due with the first settings. The others are in a region that asks for one, but the
  // service fails in three ways, and ads must not wait for it forever.
  for (const char* settings : {"{}", R"({"consent": {"region": "eea", "mode": "fails"}})",
                               R"({"consent": {"region": "eea", "mode": "empty"}})",
                               R"({"consent": {"region": "eea", "mode": "throws"}})"}) {
    Run(settings);
    EXPECT_EQ(adStarts, 1) << settings;
    EXPECT_FALSE(IsShown("TestConsentForm")) << settings;
    EXPECT_EQ(Entry(), TarskGdprType::None) << settings;
  }
}

TEST_F(Consent, AdsWaitForTheFormAndAnAcceptanceIsKept) {
  Run(needsConsent);
  // The form keeps the back key from the game and is not closed by it: ads still wait, and the
  // button can still be tapped.
  Input::FeedBack();
  RunFrames();
  EXPECT_FALSE(Input::WasBackPressed());
  EXPECT_EQ(adStarts, 0);
  Tap("consentAcceptButton");
  EXPECT_EQ(adStarts, 1);

  Run(needsConsent);
  EXPECT_FALSE(IsShown("TestConsentForm"));
  EXPECT_EQ(adStarts, 1);
  EXPECT_EQ(Entry(), TarskGdprType::Default);

  // Forgets the stored choice, so the same settings bring the form up again.
  Sdk<ConsentSdk>().Reset();
  RunFrames();
  Run(needsConsent);
  EXPECT_TRUE(IsShown("TestConsentForm"));
}

TEST_F(Consent, DecliningKeepsAdsOffUntilAStartAfterTheChoiceWasChanged) {
  Run(needsConsent);
  Tap("consentDeclineButton");
  EXPECT_EQ(adStarts, 0);
  Run(needsConsent);
  EXPECT_FALSE(IsShown("TestConsentForm"));

  TarskGdprManager::ShowPrivacyOptionsForm();
  RunSeconds(0.5);
  Tap("consentAcceptButton");
  // Accepting through the privacy form changes the stored choice but not the running game. The
  // next start is the first to act on it.
  EXPECT_EQ(adStarts, 0);
  Run(needsConsent);
  EXPECT_EQ(adStarts, 1);
}

TEST_F(Consent, APrivacyFormThatCannotLoadIsLogged) {
  Run(R"({"consent": {"region": "eea", "mode": "empty"}})");
  TarskGdprManager::ShowPrivacyOptionsForm();
  RunSeconds(0.5);
  EXPECT_THAT(logged, ElementsAre(StartsWith("Loading consent form with error: ")));
}

TEST_F(Consent, TheDoNotSellEntryIsOfferedInTwoStates) {
  using enum TarskGdprType;
  // Country and region must both match, and to the letter: "california" is not recognized, and
  // neither is Virginia outside the US.
  const struct {
    const char *country, *region;
    TarskGdprType entry;
  } cases[] = {{"US", "California", Custom},
               {"US", "Virginia", Custom},
               {"US", "Texas", None},
               {"US", "california", None},
               {"ZA", "Virginia", None}};
  Run("{}");
  for (const auto& [country, region, entry] : cases) {
    Preferences::SetString("country", country);
    Preferences::SetString("region", region);
    EXPECT_EQ(Entry(), entry) << country << " " << region;
  }
}

TEST_F(Consent, DoNotSellIsReadFromTheStoreAndWrittenWhenItChanges) {
  const std::string key = "com.tarskgdpr.doNotSell";
  Preferences::SetInt(key, 1);
  EXPECT_TRUE(TarskGdprManager::IsDoNotSell());
  TarskGdprManager::SetIsDoNotSell(false);
  EXPECT_EQ(Preferences::GetInt(key, -1), 0);
  Preferences::DeleteKey(key);
  // With no key the value already counts as false, so setting false changes nothing and writes
  // nothing.
  TarskGdprManager::SetIsDoNotSell(false);
  EXPECT_FALSE(Preferences::HasKey(key));
}

/// Answers the update on one thread and dismisses the form on another, at the same moment.
class RacingConsent final : public ConsentSdk {
  void Update(const ConsentRequest&, Done onUpdated) override {
    updater = std::jthread(onUpdated, std::nullopt);
  }
  void LoadAndShowFormIfRequired(Done onDismissed) override {
    dismisser = std::jthread(onDismissed, std::nullopt);
  }
  bool CanRequestAds() override {
    // Holds each caller until three have arrived: the two service threads and the test itself. All
    // go on together, which brings the manager's two paths to its start as close as possible.
    together.arrive_and_wait();
    return true;
  }
  ConsentStatus Status() override { return ConsentStatus::obtained; }
  bool IsFormAvailable() override { return false; }
  void LoadForm(Done) override {}
  void ShowPrivacyOptionsForm(Done) override {}
  void Reset() override {}

  std::jthread dismisser, updater;

 public:
  void Join() {
    // The updater comes first: where its callback asks for the form, `dismisser` is assigned on
    // that thread, and joining it makes sure that this has happened.
    updater.join();
    dismisser.join();
  }

  std::barrier<> together{3};
};

TEST_F(Consent, AdsStartExactlyOnceWhenThreadsRace) {
  std::atomic<int> told = 0;
  // A race shows itself only now and then, hence the many rounds, each with a new service and a
  // new manager.
  for (int round = 1; round <= 200; ++round) {
    const auto service = std::make_shared<RacingConsent>();
    InstallSdk<ConsentSdk>(service);
    Begin();
    service->together.arrive_and_wait();
    // Subscribing right after the barrier may fall before or after the start, and the listener
    // must be told exactly once either way. `told` runs on over the rounds, so it must equal the
    // round's number.
    TarskGdprManager::SubscribeOnInitialize([&] { ++told; });
    RunFrames();
    service->Join();
    // Both threads have ended by now, so these frames also run what they passed to the main thread
    // too late for the first ones. A second start would be caught here.
    RunFrames();
    ASSERT_EQ(adStarts, 1);
    ASSERT_EQ(told, round);
  }
}

}  // namespace
