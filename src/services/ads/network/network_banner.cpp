/*
 * Requests a banner once, at construction, and keeps it hidden until Show. The SDK's answers are
 * passed to the main thread. Show and Hide use a flag to drop repeated calls, and do nothing when
 * the view could not be made.
 */
#include "services/ads/network/network_banner.h"

#include "services/sdk_calls.h"

AdmobAdSDK::Banner::Banner(std::string_view adUnitId) : adUnitId(adUnitId) {
  Guarded("Failed to request the network's banner: ", [this] { LoadAd(); });
}

void AdmobAdSDK::Banner::LoadAd() {
  QRNDebug::Log("Initializing Admob banner");
  if (!bannerView) {
    QRNDebug::Log("Initializing Admob banner");
    bannerView = Sdk<AdNetworkSdk>().CreateBannerView(adUnitId, BannerSize::standard,
                                                      BannerPosition::bottomCenter);
  }
  // The handlers are set before the request, so its answer cannot be missed.
  bannerView->onLoaded = OnMainThread(Action<>(this, &Banner::OnLoaded));
  bannerView->onLoadFailed = OnMainThread(Action<std::string>(&OnLoadFailed));
  // Flag and view are both put to hidden, so the first Show is not taken for a repeat.
  isShowing = false;
  bannerView->Hide();
  bannerView->LoadAd();
  QRNDebug::Log("Admob banner initialized");
}

void AdmobAdSDK::Banner::OnLoaded() {
  QRNDebug::Log("Admob banner loaded");
  OnBannerLoaded.Raise();
  ready = true;
}

void AdmobAdSDK::Banner::OnLoadFailed(const std::string& error) {
  QRNDebug::Log("Admob banner failed to load:" + error);
}

void AdmobAdSDK::Banner::Show() {
  if (isShowing || !bannerView) return;
  QRNDebug::Log("Showing Admob banner");
  isShowing = true;
  bannerView->Show();
}

void AdmobAdSDK::Banner::Hide() {
  if (!isShowing || !bannerView) return;
  QRNDebug::Log("Hiding Admob banner");
  isShowing = false;
  bannerView->Hide();
}
