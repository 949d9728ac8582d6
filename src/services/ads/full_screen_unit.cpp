/*
 * Keeps the state of one full-screen show at a time: `BeginShow` stores the callback, `Answer`
 * spends it, and the timed helpers end the playing state and space out the load retries.
 */
#include "services/ads/full_screen_unit.h"

#include "data/player/user.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "services/analytics/analytics_manager.h"

using qRn_Utils::WaitAndDoUtil::WaitAndDo;

bool FullScreenUnit::BeginShow(bool ready, Action<bool> onClose) {
  if (!ready || isShowPending) {
    // A refusal goes to the new callback and leaves the pending show's own callback alone.
    onClose(false);
    return false;
  }
  OnClose = std::move(onClose);
  isShowPending = playing = true;
  return true;
}

void FullScreenUnit::Answer(bool earned) {
  isShowPending = false;
  // The callback is taken out before it runs, with the pending flag already down, so it may begin
  // another show without that show's callback being wiped.
  std::exchange(OnClose, {})(earned);
}

void FullScreenUnit::LogClose(const std::string& source) const {
  // The analytics backend knows the second name by this spelling.
  const char* name = format == AdFormat::rewarded ? "c_Rewarded_Total" : "c_Interstital_Total";
  const std::string level = AnalyticsManager::FourDigits(User::cur().Level());
  AnalyticsManager::LogFirebaseEventWithParameters(name, {"level", level, "source", source});
}

void FullScreenUnit::StopPlayingSoon() {
  WaitAndDo(owner, 3, {this, [this] { playing = false; }});
}

void FullScreenUnit::RetryLater(Action<> load) {
  // The first failure waits 1 << 1 = 2 seconds, and from the sixth on the wait stays at 1 << 6 =
  // 64.
  const int seconds = 1 << std::min(6, ++retryAttempt);
  WaitAndDo(owner, static_cast<float>(seconds), std::move(load));
}
