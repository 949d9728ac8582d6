/*
 * Runs a full-screen ad as a loop: load, show, load again. A failed load goes to RetryLater,
 * whether the request threw or the SDK reported it. A started show ends in EndShow, on close or on
 * failure, which begins the next load and answers false unless the reward has already answered
 * true.
 */
#include "services/ads/network/network_units.h"

#include "services/sdk_calls.h"

NetworkUnit::NetworkUnit(AdFormat format, std::string_view adId, AdmobAdSDK& admob,
                         const LogTexts& texts)
    : FullScreenUnit(format, adId, admob), texts(texts) {
  Load();
}

void NetworkUnit::Load() {
  QRNDebug::Log(texts.loading);
  // Dropped before the request, so CanShow is false until the new ad has arrived.
  ad.reset();
  const Action<std::shared_ptr<FullScreenAd>, std::string> onEnded(this, &NetworkUnit::OnLoadEnded);
  if (!Guarded(texts.loadFailed,
               [&] { Sdk<AdNetworkSdk>().Load(format, adId, OnMainThread(onEnded)); })) {
    RetryLater({this, &NetworkUnit::Load});
  }
}

void NetworkUnit::OnLoadEnded(std::shared_ptr<FullScreenAd> loadedAd, const std::string& error) {
  if (!loadedAd) {
    QRNDebug::Log(std::string(texts.loadFailed) + error);
    return RetryLater({this, &NetworkUnit::Load});
  }
  QRNDebug::Log(texts.loaded);
  ResetRetries();
  // The flag belongs to one ad, so it is cleared when the next one arrives.
  didReceiveReward = false;
  ad = std::move(loadedAd);
  ad->onClosed = OnMainThread(Action<>(this, &NetworkUnit::OnClosed));
  ad->onFailed = OnMainThread(Action<std::string>(this, &NetworkUnit::OnShowFailed));
}

bool NetworkUnit::CanShow() const {
  bool canShow = false;
  if (ad) Guarded("Failed to ask whether an ad can be shown: ", [&] { canShow = ad->CanShow(); });
  return canShow;
}

void NetworkUnit::Display(Action<bool> onClose) {
  if (!BeginShow(CanShow(), std::move(onClose))) return;
  QRNDebug::Log(texts.showing);
  const auto onReward = OnMainThread(Action<>(this, &NetworkUnit::OnReward));
  if (!Guarded(texts.showFailed, [&] { ad->Show(onReward); })) EndShow();
}

void NetworkUnit::OnReward() {
  QRNDebug::Log("admob rewarded reward given.");
  didReceiveReward = true;
  // Answered at the reward, without waiting for the close; EndShow sees the flag and does not
  // answer again.
  Answer(true);
}

void NetworkUnit::OnClosed() {
  QRNDebug::Log(texts.closed);
  LogClose("ADMOB");
  StopPlayingSoon();
  EndShow();
}

void NetworkUnit::OnShowFailed(const std::string& error) {
  QRNDebug::Log(std::string(texts.showFailed) + error);
  EndShow();
}

void NetworkUnit::EndShow() {
  Load();
  if (!didReceiveReward) Answer(false);
}
