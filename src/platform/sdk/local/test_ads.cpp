/*
 * Shows test ads as screens laid over the game. A banner opens its strip once it is both loaded
 * and wanted, and closes it when that ends. The full-screen formats share one reference, which
 * keeps them to one ad at a time; a rewarded video also runs a routine that counts down and then
 * gives the reward.
 */
#include "platform/sdk/local/test_ads.h"

#include <fmt/format.h>

#include "platform/canvas/image.h"
#include "platform/core/clock.h"
#include "platform/sdk/local/stand_in_screen.h"

namespace {

Ref<StandInScreen> fullScreenAd;

Routine PlayVideo(Ref<StandInScreen> screen, std::function<void()> onReward) {
  const Ref<Image> fill = screen->Part("ProgressFill").GetComponent<Image>();
  const Ref<Transform> picture = screen->Part("Picture").GetTransform();
  const double start = Clock::GameTime();
  int secondsShown = 0;
  for (float played = 0; played < TestAd::videoSeconds;) {
    const int secondsLeft = static_cast<int>(std::ceil(TestAd::videoSeconds - played));
    // Sets the label only when the whole second changes: at 0.5 s played, ceil(3 - 0.5) is still
    // 3, and at 1.2 s ceil(3 - 1.2) makes it 2.
    if (std::exchange(secondsShown, secondsLeft) != secondsLeft) {
      screen->SetText("Status", fmt::format("Reward in {}", secondsLeft));
    }
    co_yield Wait::NextFrame();
    played = static_cast<float>(Clock::GameTime() - start);
    const float progress = std::min(played / TestAd::videoSeconds, 1.f);
    fill->SetFillAmount(progress);
    picture->SetLocalRotation(-360 * glm::smoothstep(0.f, 1.f, progress));
  }
  screen->SetText("Status", "Reward earned!");
  screen->SetText("Hint", "Close the ad to go on.");
  onReward();
}

}  // namespace

std::string_view NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::banner: return "banner";
    case AdFormat::rewarded: return "rewarded";
    default: return "interstitial";
  }
}

TestBanner::~TestBanner() {
  // The strip stays through scene loads, so it has to be closed along with its owner.
  if (screen) screen->Close();
}

void TestBanner::SetLoaded() {
  loaded = true;
  Update();
}

void TestBanner::SetWanted(bool value) {
  wanted = value;
  Update();
}

void TestBanner::Update() {
  if (IsOnScreen() && !screen) {
    screen = StandInScreen::Open("TestBanner");
    screen->SetText("Source", source);
  } else if (!IsOnScreen() && screen) {
    // Emptying the reference lets a later Update open a new strip.
    std::exchange(screen, {})->Close();
  }
}

bool TestAd::Show() const {
  // Closing does not clear the reference, so a closed ad is known by its mark.
  if (fullScreenAd && !fullScreenAd->IsMarkedDestroyed()) return false;
  const bool isVideo = format == AdFormat::rewarded;
  fullScreenAd = StandInScreen::Open(isVideo ? "TestVideo" : "TestInterstitial");
  fullScreenAd->SetText("Source", source);
  // The screen gets copies of the callbacks, so this TestAd need not outlive the call.
  fullScreenAd->CloseOn("adCloseButton", onClosed);
  fullScreenAd->TakeBackKey("adCloseButton");
  if (isVideo) fullScreenAd->StartRoutine(PlayVideo(fullScreenAd, onReward));
  return true;
}
