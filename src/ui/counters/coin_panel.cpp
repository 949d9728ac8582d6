/*
 * Recomputes the label from the player's gold and the floating coins whenever either changes. With
 * 100 gold and 30 coins floating it shows 70, and it climbs as the floating amount is removed.
 */
#include "ui/counters/coin_panel.h"

#include <algorithm>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "foundation/utils/listeners.h"
#include "foundation/utils/texts.h"
#include "platform/text/text.h"

void CoinPanel::Describe(Fields& fields) { fields("valueField", valueField); }

void CoinPanel::OnFirstFrame() {
  Utils::AddListenerAndExecute(User::cur().OnGoldChanged, {this, &CoinPanel::UpdateVisual});
  Services::rewardManager()->OnFloatingRewardChanged.AddListener(
      {this, &CoinPanel::OnFloatingRewardsChanged});
}

void CoinPanel::OnFloatingRewardsChanged(RewardType type) {
  if (type == RewardType::coin) UpdateVisual();
}

void CoinPanel::UpdateVisual() {
  const int floating = Services::rewardManager()->GetFloatingRewardAmount(RewardType::coin);
  // The floating amount can exceed the gold, and the label then stays at 0 instead of going
  // negative.
  valueField->SetText(Utils::ToStringWithSpaces(std::max(0, User::cur().Gold() - floating)));
}
