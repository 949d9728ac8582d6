/*
 * Refreshes the lives display every second and whenever floating lives or infinite life change.
 * `UpdateVisual` tries infinite life first and falls back to the count of lives. It also records
 * in `showsFull` whether the full count is on display, which lets `OnSecond` skip the work.
 */
#include "ui/counters/life_panel.h"

#include <algorithm>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "foundation/utils/listeners.h"
#include "ui/counters/life_texts.h"

void LifePanel::Describe(Fields& fields) {
  fields("infinitySymbol", infinitySymbol)("lifesText", lifesText)("timeLeftText", timeLeftText);
}

void LifePanel::OnCreate() {
  Utils::AddListenerAndExecute(TimeManager::OneSecond(), {this, &LifePanel::OnSecond});
  Services::rewardManager()->OnFloatingRewardChanged.AddListener(
      {this, &LifePanel::OnFloatingRewardChanged});
}

// Reading the lives means decoding their checksums, which is wasted while "Full" stays as it is.
void LifePanel::OnSecond() {
  User& user = User::cur();
  const bool mayStayFull = showsFull && !user.infiniteLifeData.IsCountingDown();
  // `PassTimeIfFull` is asked only while "Full" is displayed and no infinite life is running; if
  // it returns false, the lives are read again.
  if (!mayStayFull || !user.lifeData.PassTimeIfFull()) UpdateVisual();
}

void LifePanel::OnFloatingRewardChanged(RewardType type) {
  if (type == RewardType::infLife || type == RewardType::life) UpdateVisual();
}

void LifePanel::UpdateVisual() {
  const RewardManager& rewards = *Services::rewardManager();
  // Floating infinite life is counted in seconds: with two hours left and 3600 floating, one hour
  // is shown.
  const std::chrono::seconds floatingTime(rewards.GetFloatingRewardAmount(RewardType::infLife));
  const Duration remaining = User::cur().infiniteLifeData.GetInfiniteLifeDuration() - floatingTime;
  if (remaining > Duration::zero()) {
    showsFull = false;
    ShowInfiniteLife(remaining);
    return;
  }
  const auto [lifes, nextLifeTime] = User::cur().lifeData.GetLifeData();
  const int shown = std::max(0, lifes - rewards.GetFloatingRewardAmount(RewardType::life));
  // Compares the number shown, not the number owned: with a maximum of 5, five lives of which one
  // is floating show 4, and the display keeps refreshing each second.
  showsFull = shown == Rules::gameEconomy.MaxLifes();
  infinitySymbol->SetActive(false);
  ShowLives(*lifesText, *timeLeftText, shown, nextLifeTime);
}

// Whatever this changes must be undone by the other mode: `UpdateVisual` hides the symbol again,
// and `ShowLives` brings back the count and font size 40.
void LifePanel::ShowInfiniteLife(Duration remaining) {
  const bool showHour = remaining >= std::chrono::hours(1);
  infinitySymbol->SetActive(true);
  lifesText->GetObject().SetActive(false);
  timeLeftText->SetFontSize(showHour ? 30 : 40);
  timeLeftText->SetText(Utils::ToStringGameUniform(remaining, showHour));
}
