/*
 * Creates one banner in the mediation service and turns its events into log lines, analytics and
 * `OnBannerLoaded`. `Init` runs from the constructor, so the banner is created and subscribed to
 * before a caller can show it. Showing and hiding are separate from loading: they depend on
 * `isShowing` alone.
 */
#include "services/ads/mediation/mediation_banner.h"

#include "services/ads/mediation/ad_revenue.h"
#include "services/sdk_calls.h"

void BannerAdManager::Init() {
  QRNDebug::Log("Initializing max banner");
  MediationSdk& mediation = Sdk<MediationSdk>();
  Attempt([&] { mediation.CreateBanner(bannerAdId, BannerPosition::bottomCenter); });
  mediation.SetBannerBackgroundColor(bannerAdId, {0, 0, 0, 0});
  mediation.Subscribe(AdFormat::banner,
                      OnMainThread(Action<MediationEvent>(this, &BannerAdManager::OnEvent)));
  QRNDebug::Log("max banner initialized");
}

void BannerAdManager::OnEvent(const MediationEvent& event) {
  switch (event.kind) {
    using enum MediationEvent::Kind;
    case loaded:
      QRNDebug::Log("Max banner loaded");
      // Set before the event is raised, so a listener that asks `isBannerLoaded` gets true. A
      // later failed load does not clear it.
      hasLoaded = true;
      return OnBannerLoaded.Raise();
    case revenuePaid:
      QRNDebug::Log("Max banner revenue paid");
      QRNDebug::LogFormat("Banner ad revenue paid {0}USD", event.ad.revenue);
      return LogAdImpression(event.ad, "OnBannerAdRevenuePaidEvent error:");
    case loadFailed: return QRNDebug::Log("Max banner failed to load: " + event.error);
    case clicked: return QRNDebug::Log("Max banner clicked");
    case expanded: return QRNDebug::Log("Max banner expanded");
    case collapsed: return QRNDebug::Log("Max banner collapsed");
    default: return;
  }
}

void BannerAdManager::ShowBanner() {
  if (isShowing) return;
  QRNDebug::Log("Showing max banner");
  isShowing = true;
  Sdk<MediationSdk>().ShowBanner(bannerAdId);
}

void BannerAdManager::HideBanner() {
  // Callers may hide without knowing whether this banner is up, as `AdManager::HideBanner` does
  // with both of its wrappers; a repeated call stops here.
  if (!isShowing) return;
  QRNDebug::Log("Hiding max banner");
  isShowing = false;
  Sdk<MediationSdk>().HideBanner(bannerAdId);
}
