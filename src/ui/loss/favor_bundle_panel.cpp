/*
 * Runs a one-minute offer inside the lose popup. `OnCreate` either hides the panel or subscribes
 * to the store and to the clock; the timer then closes the panel when time is up, and a purchase
 * of the bundle closes it early. Closing shrinks the panel and ends in `Hide`, with the layout
 * sorted again along the way.
 */
#include "ui/loss/favor_bundle_panel.h"

#include "data/player/user.h"
#include "data/time_manager.h"
#include "foundation/tween/tween_utils.h"
#include "foundation/utils/texts.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/text/text.h"
#include "services/store/iap_manager.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/sorter.h"
#include "ui/loss/lose_popup.h"

namespace {

constexpr std::chrono::minutes offerLength(1);

}  // namespace

void FavorBundlePanel::Describe(Fields& fields) {
  fields("closeTD", closeTD)("contentSorter", contentSorter)("timeTextField", timeTextField);
  fields("losePopup", losePopup)("buyButton", buyButton);
}

void FavorBundlePanel::OnCreate() {
  // The offer appears on odd counts of failures in a row, such as 1, 3 and 5, until the flag is
  // set. Returning here leaves nothing subscribed.
  if (User::cur().HasFlag("quorvelfavor_purchased") || GameplayManager::consecutiveFails % 2 == 0) {
    Hide();
    return;
  }
  IAPManager::OnBeforeProductPurchased.AddListener(
      {this, &FavorBundlePanel::OnBeforeProductPurchased});
  IAPManager::OnProductPurchased.AddListener({this, &FavorBundlePanel::OnProductPurchased});
  TimeManager::OneSecond().AddListener({this, &FavorBundlePanel::UpdateTimer});
  closeDate = TimeManager::Now() + offerLength;
  contentSorter->Sort(false);
}

void FavorBundlePanel::UpdateTimer() {
  const Duration remaining = closeDate - TimeManager::Now();
  if (remaining <= Duration::zero()) {
    Close();
  } else {
    timeTextField->SetText(Utils::ToStringGameUniform(remaining, false));
  }
}

Task<> FavorBundlePanel::Close() {
  // Without this, each tick past the deadline would start another close while the panel is still
  // shrinking.
  TimeManager::OneSecond().RemoveListener({this, &FavorBundlePanel::UpdateTimer});
  buyButton->SetInteractable(false);
  return TweenUtils::DOScale(GetTransform(), closeTD)
      .OnUpdate({this, [this] { contentSorter->Sort(false); }})
      .OnComplete({this, &FavorBundlePanel::Hide})
      .Ended();
}

void FavorBundlePanel::Hide() {
  GetObject().SetActive(false);
  // Must follow the deactivation, since the sorter leaves out inactive children only.
  contentSorter->Sort(false);
}

Task<> FavorBundlePanel::OnBeforeProductPurchased(const Product& product) {
  // The closing animation is not awaited, so the purchase does not wait for it.
  if (product.id == IAPManager::favorBundleId) Close();
  return Task<>::Completed();
}

void FavorBundlePanel::OnProductPurchased(const Product& product) {
  if (product.id == IAPManager::favorBundleId) losePopup->KeepPlaying();
}
