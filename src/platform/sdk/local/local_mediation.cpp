/*
 * Plays an ad mediation service with test ads and reports their progress as MediationEvents.
 * Options and listeners are to be set first, then Initialize passes the options on. A full-screen
 * unit goes from Load into readyUnits, and Show takes it out again. All banner units share one
 * strip, which can reload itself at a set interval. Events go to the one listener of their format.
 */
#include <map>
#include <set>

#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/local/test_ads.h"
#include "platform/sdk/mediation.h"
#include "platform/sdk/sdk.h"

namespace {

using Kind = MediationEvent::Kind;

constexpr std::string_view source = "Served by the local mediation stand-in";

/// US dollars for one impression.
double RevenueOf(AdFormat format) { return format == AdFormat::banner ? 0.0002 : 0.01; }

Json::Members Details(AdFormat format, const std::string& unitId) {
  return {{"format", NameOf(format)}, {"unit", unitId}};
}

class LocalMediation final : public MediationSdk, StandIn {
 public:
  explicit LocalMediation(const MediationBehaviour& behaviour)
      : StandIn("mediation", behaviour), bannerRefresh(behaviour.bannerRefresh) {}

  // The option setters only collect values. Initialize passes them on, so an option set after it
  // is not part of the start request.
  void SetCreativeDebuggerEnabled(bool enabled) override {
    options.Set("creativeDebugger", enabled);
  }
  void SetVerboseLogging(bool verbose) override { options.Set("verboseLogging", verbose); }
  void SetHasUserConsent(bool granted) override { options.Set("hasUserConsent", granted); }
  void SetDoNotSell(bool doNotSell) override { options.Set("doNotSell", doNotSell); }
  void SubscribeInitialized(Work listener) override { onInitialized = std::move(listener); }
  void ShowMediationDebugger() override { Accept("showDebugger"); }

  void Initialize() override {
    Accept("start", options.AsObject());
    // The listener must be subscribed before Initialize, or no answer is scheduled. The mode is
    // not looked at, so a failing or empty service still reports that it has started.
    if (onInitialized) Later([this] { OnAnotherThread(onInitialized); });
  }

  void Subscribe(AdFormat format, std::function<void(MediationEvent)> listener) override {
    // A second subscription for the same format replaces the first.
    listeners[format] = std::move(listener);
  }

  void CreateBanner(const std::string& unitId, BannerPosition) override {
    Accept("load", Details(AdFormat::banner, unitId));
    Later([this, unitId] { LoadBanner(unitId); });
  }

  // The strip is opaque, so no background ever shows.
  void SetBannerBackgroundColor(const std::string&, Color) override {}

  void ShowBanner(const std::string& unitId) override {
    Accept("show", Details(AdFormat::banner, unitId));
    banner.SetWanted(true);
    // Pays at once if the banner is already on screen. One that is still loading is paid for when
    // LoadBanner ends.
    PayForBanner(unitId);
  }

  void HideBanner(const std::string& unitId) override {
    Accept("hide", Details(AdFormat::banner, unitId));
    banner.SetWanted(false);
  }

  void Load(AdFormat format, const std::string& unitId) override {
    Accept("load", Details(format, unitId));
    Later([this, format, unitId] {
      // The unit becomes ready before the event is raised, so a listener may show it straight
      // away. Only the empty mode fails here; in the failing mode the unit loads and then Show
      // raises displayFailed.
      if (!IsEmpty()) readyUnits.insert(unitId);
      Raise(IsEmpty() ? Kind::loadFailed : Kind::loaded, format, unitId);
    });
  }

  // Readiness goes by unit id alone, so two formats must not share an id. Loading a unit twice
  // before showing it still leaves one showing.
  bool IsReady(AdFormat, const std::string& unitId) override { return readyUnits.contains(unitId); }

  void Show(AdFormat format, const std::string& unitId) override {
    Accept("show", Details(format, unitId));
    const TestAd ad{format, std::string(source),
                    [=, this] { Raise(Kind::rewardReceived, format, unitId); },
                    [=, this] { Raise(Kind::hidden, format, unitId); }};
    // The erase comes first, so an attempt that fails uses up the loaded ad too and the unit has
    // to be loaded again.
    if (readyUnits.erase(unitId) && Works() && ad.Show()) {
      Raise(Kind::displayed, format, unitId);
      Raise(Kind::revenuePaid, format, unitId);
    } else {
      Raise(Kind::displayFailed, format, unitId);
    }
  }

 private:
  // Schedules itself again after a failed load and while the banner is hidden too. With
  // bannerRefresh at 30 it runs every 30 seconds after the first load; at 0 it runs once. Each
  // CreateBanner call starts a chain of its own.
  void LoadBanner(const std::string& unitId) {
    if (Works()) banner.SetLoaded();
    Raise(Works() ? Kind::loaded : Kind::loadFailed, AdFormat::banner, unitId);
    PayForBanner(unitId);
    if (bannerRefresh > 0) After(bannerRefresh, [this, unitId] { LoadBanner(unitId); });
  }

  // A banner that is on screen through its load and two refreshes raises this three times, for 3 ×
  // 0.0002 = 0.0006 dollars.
  void PayForBanner(const std::string& unitId) {
    if (banner.IsOnScreen()) Raise(Kind::revenuePaid, AdFormat::banner, unitId);
  }

  void Raise(Kind kind, AdFormat format, const std::string& unitId) {
    // A format without a subscription gets an empty listener here, and its events are dropped.
    const auto& listener = listeners[format];
    if (!listener) return;
    MediationEvent event{kind,
                         {"Test network", unitId, std::string(NameOf(format)), RevenueOf(format)}};
    if (kind == Kind::loadFailed || kind == Kind::displayFailed) event.error = FailureText();
    OnAnotherThread([&] { listener(event); });
  }

  float bannerRefresh;
  Json options = Json::Members();
  Work onInitialized;
  std::map<AdFormat, std::function<void(MediationEvent)>> listeners;
  std::set<std::string> readyUnits;
  TestBanner banner{source};
};

}  // namespace

void InstallLocalMediation(const LocalSettings& settings) {
  InstallSdk<MediationSdk>(std::make_shared<LocalMediation>(settings.mediation));
}
