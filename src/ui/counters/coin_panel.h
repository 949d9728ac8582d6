#pragma once

#include "data/economy/reward_type.h"
#include "platform/scene/fields.h"

class Text;

/// Shows the player's coins, less those still in flight.
class CoinPanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateVisual();

 private:
  void OnFirstFrame() override;
  void OnFloatingRewardsChanged(RewardType type);

  Ref<Text> valueField;
};
