#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_types.h"

/// What the interstitial and rewarded units of both wrappers share: a unit loads an ad, retrying
/// for ever, shows it, answers the show exactly once, and loads the next.
class FullScreenUnit : public Object {
 public:
  /// From the start of a show until three seconds after its close.
  bool isAdPlaying() const { return playing; }

 protected:
  /// `owner` hosts the unit's waits.
  FullScreenUnit(AdFormat format, std::string_view adId, Component& owner)
      : format(format), adId(adId), owner(owner) {}

  /// Takes on a show. If `ready` is false or another is pending, answers it with false instead.
  bool BeginShow(bool ready, Action<bool> onClose);
  /// Answers the pending show, if there still is one.
  void Answer(bool earned);
  /// Tells analytics that the ad was closed.
  void LogClose(const std::string& source) const;
  void StopPlayingSoon();
  /// After 2, 4, 8 ... and at most 64 seconds.
  void RetryLater(Action<> load);
  void ResetRetries() { retryAttempt = 0; }

  const AdFormat format;
  const std::string adId;
  Component& owner;

 private:
  bool playing = false;
  int retryAttempt = 0;
  bool isShowPending = false;
  Action<bool> OnClose;
};
