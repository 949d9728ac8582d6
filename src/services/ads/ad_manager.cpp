/*
 * Picks between two ad wrappers for each request, asking `max` before `admob`. `bannerStatus`
 * records which banner is wanted or up: `ShowBanner` and `HideBanner` set it, and the two loaded
 * handlers added in `Init` read it to decide whether a banner that arrives late goes up.
 * Full-screen shows of both kinds share `lastShow`, whose unfinished task makes the next request
 * yield false at once.
 */
#include "services/ads/ad_manager.h"

#include "data/player/user.h"
#include "foundation/services.h"
#include "platform/scene/fields.h"
#include "services/ads/mediation/mediation_wrapper.h"
#include "services/ads/network/network_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/sdk_calls.h"

namespace {

constexpr std::string_view bannerFailed = "Failed to switch the banner: ";

Task<bool> NotShown() { return Task<bool>::Completed(false); }

}  // namespace

void AdManager::Describe(Fields& fields) { fields("max", max)("admob", admob); }

void AdManager::OnCreate() {
  if (Services::Admit(*this, Services::AdManager())) Services::ProvideAdManager(this);
}

void AdManager::Init() {
  max->Init();
  admob->Init();
  max->OnBannerLoaded.AddListener({this, &AdManager::MaxBannerLoaded});
  admob->OnBannerLoaded.AddListener({this, &AdManager::AdmobBannerLoaded});
  QRNDebug::Log("AdManager initialized");
  User::OnRemovedAdsChanged.AddListener({this, &AdManager::OnRemovedAdsChanged});
  // Ads may have been removed while a banner was waiting for this start.
  OnRemovedAdsChanged();
}

void AdManager::OnRemovedAdsChanged() {
  if (User::cur().RemovedAds()) HideBanner();
}

void AdManager::ShowBanner() {
  if (User::cur().RemovedAds()) return;
  Attempt([this] {
    if (max->isBannerReady()) {
      max->ShowBanner();
      // Set after the call, so a show that throws leaves the status as it was.
      bannerStatus = BannerStatus::Max;
    } else if (admob->isBannerReady()) {
      admob->ShowBanner();
      bannerStatus = BannerStatus::Admob;
    } else {
      bannerStatus = BannerStatus::WaitingAd;
    }
  });
}

void AdManager::HideBanner() {
  Guarded(bannerFailed, [this] { max->HideBanner(); });
  Guarded(bannerFailed, [this] { admob->HideBanner(); });
  // With this status both loaded handlers return early, so a late load puts nothing up.
  bannerStatus = BannerStatus::None;
}

// Takes over from admob's banner. If the status is `WaitingAd` and admob loads first, it becomes
// `Admob`; this handler then hides that banner and makes it `Max`, after which a further load from
// either changes nothing.
void AdManager::MaxBannerLoaded() {
  if (bannerStatus == BannerStatus::None || bannerStatus == BannerStatus::Max) return;
  Guarded(bannerFailed, [this] {
    if (bannerStatus == BannerStatus::Admob) admob->HideBanner();
    max->ShowBanner();
    bannerStatus = BannerStatus::Max;
  });
}

void AdManager::AdmobBannerLoaded() {
  if (bannerStatus != BannerStatus::WaitingAd) return;
  Guarded(bannerFailed, [this] {
    admob->ShowBanner();
    bannerStatus = BannerStatus::Admob;
  });
}

bool AdManager::IsInterstitialReady() {
  return max->IsInterstitialReady() || admob->isInterstitialReady();
}

Task<bool> AdManager::ShowInterstitial() {
  if (User::cur().RemovedAds() || IsShowPending()) return NotShown();
  if (max->IsInterstitialReady()) return StartInterstitial(*max);
  if (admob->isInterstitialReady()) return StartInterstitial(*admob);
  return NotShown();
}

Task<bool> AdManager::ShowRewarded() {
  // Removed ads do not stop a rewarded show, but a pending show of either kind does.
  if (IsShowPending()) return NotShown();
  if (max->IsRewardedReady()) return StartRewarded(*max);
  if (admob->isRewardedReady()) return StartRewarded(*admob);
  return NotShown();
}

bool AdManager::IsShowPending() const { return lastShow && !lastShow->IsCompleted(); }

template <class Wrapper>
Task<bool> AdManager::StartInterstitial(Wrapper& wrapper) {
  const TaskSource<bool> over;
  // Stored before the wrapper is called, so a request made from inside that call already finds a
  // show pending.
  lastShow = over.GetTask();
  ++interstitialShowCount;
  AnalyticsManager::LogFirebaseEvent("c_Interstitial_Total");
  // The callback carries no outcome, so the task yields true however the show ended.
  wrapper.ShowInterstitial([over] { over.Complete(true); });
  return over.GetTask();
}

template <class Wrapper>
Task<bool> AdManager::StartRewarded(Wrapper& wrapper) {
  const TaskSource<bool> over;
  lastShow = over.GetTask();
  AnalyticsManager::LogFirebaseEvent("c_Rewarded_Total");
  wrapper.ShowRewarded([over](bool earned) { over.Complete(earned); });
  return over.GetTask();
}
