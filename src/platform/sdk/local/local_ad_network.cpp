#include "platform/sdk/ad_network.h"
#include "platform/sdk/local/stand_in.h"
#include "platform/sdk/local/stand_ins.h"
#include "platform/sdk/local/test_ads.h"
#include "platform/sdk/sdk.h"

namespace {

constexpr std::string_view source = "Served by the local ad network stand-in";

/// One unit of the network, as its banner view or its ad knows it.
struct Unit {
  void Accept(std::string_view action) const {
    network.Accept(action, {{"format", NameOf(format)}, {"unit", id}});
  }

  template <class Listener, class... Args>
  void Raise(const Listener& listener, const Args&... args) const {
    if (!listener) return;
    if (raiseOnMainThread) {
      listener(args...);
    } else {
      // The listener and its arguments are captured by reference, so this relies on the call being
      // over before OnAnotherThread returns.
      StandIn::OnAnotherThread([&] { listener(args...); });
    }
  }

  StandIn network;
  // Copied when the unit is made, so a later SetRaiseEventsOnMainThread changes only the units
  // made after it.
  bool raiseOnMainThread;
  AdFormat format;
  std::string id;
};

class LocalBannerView final : public BannerView,
                              public std::enable_shared_from_this<LocalBannerView> {
 public:
  // A view is wanted from the start, without a call to Show; a Hide before the load has ended
  // takes that back.
  explicit LocalBannerView(Unit unit) : unit(std::move(unit)) { banner.SetWanted(true); }

  void LoadAd() override {
    unit.Accept("load");
    // Holds the view weakly, so a view dropped during the delay gets no callback. This needs the
    // view to be owned by a shared_ptr, as CreateBannerView sees to.
    unit.network.Later([view = weak_from_this()] {
      if (const auto alive = view.lock()) alive->FinishLoading();
    });
  }

  void Show() override {
    unit.Accept("show");
    banner.SetWanted(true);
  }

  void Hide() override {
    unit.Accept("hide");
    banner.SetWanted(false);
  }

 private:
  void FinishLoading() {
    if (!unit.network.Works()) return unit.Raise(onLoadFailed, unit.network.FailureText());
    banner.SetLoaded();
    unit.Raise(onLoaded);
  }

  Unit unit;
  TestBanner banner{source};
};

class LocalAd final : public FullScreenAd {
 public:
  explicit LocalAd(Unit unit) : unit(std::move(unit)) {}

  bool CanShow() override { return unused; }

  // The ad counts as used from the first call on, even if the showing fails, so a second call
  // raises onFailed. The callbacks copy the unit and onClosed rather than point to this ad, which
  // lets the caller drop it while it is on screen; onClosed must therefore be set before Show.
  void Show(std::function<void()> onReward) override {
    unit.Accept("show");
    const TestAd ad{unit.format, std::string(source),
                    [unit = unit, onReward] { unit.Raise(onReward); },
                    [unit = unit, onClosed = onClosed] { unit.Raise(onClosed); }};
    if (std::exchange(unused, false) && unit.network.Works() && ad.Show()) return;
    unit.Raise(onFailed, unit.network.FailureText());
  }

 private:
  Unit unit;
  bool unused = true;
};

class LocalAdNetwork final : public AdNetworkSdk {
 public:
  explicit LocalAdNetwork(const Behaviour& behaviour) : network("adNetwork", behaviour) {}

  void SetRaiseEventsOnMainThread(bool onMainThread) override { raiseOnMainThread = onMainThread; }

  void Initialize(std::function<void()> onComplete) override {
    network.Accept("start", {{"raiseEventsOnMainThread", raiseOnMainThread}});
    // Completion comes on another thread whatever raiseOnMainThread says.
    network.Later([onComplete] { StandIn::OnAnotherThread(onComplete); });
  }

  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, BannerSize,
                                               BannerPosition) override {
    return std::make_shared<LocalBannerView>(
        Unit{network, raiseOnMainThread, AdFormat::banner, unitId});
  }

  void Load(AdFormat format, const std::string& unitId, LoadCallback onComplete) override {
    const Unit unit{network, raiseOnMainThread, format, unitId};
    unit.Accept("load");
    network.Later([unit, onComplete] {
      // Only an empty network fails to load. A failing one still hands out an ad, and the failure
      // comes out in LocalAd::Show.
      if (unit.network.IsEmpty()) {
        unit.Raise(onComplete, nullptr, unit.network.FailureText());
      } else {
        unit.Raise(onComplete, std::make_shared<LocalAd>(unit), std::string());
      }
    });
  }

 private:
  StandIn network;
  bool raiseOnMainThread = false;
};

}  // namespace

void InstallLocalAdNetwork(const LocalSettings& settings) {
  InstallSdk<AdNetworkSdk>(std::make_shared<LocalAdNetwork>(settings.adNetwork));
}
