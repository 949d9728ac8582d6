#pragma once

#include "data/economy/reward_type.h"
#include "platform/core/date_time.h"
#include "platform/scene/fields.h"

class Text;

/// Shows the player's lives, or the infinite life that is left, less what is still in flight.
class LifePanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdateVisual();

 private:
  void OnCreate() override;
  void OnSecond();
  void OnFloatingRewardChanged(RewardType type);
  void ShowInfiniteLife(Duration remaining);

  Ref<SceneObject> infinitySymbol;
  Ref<Text> lifesText;
  Ref<Text> timeLeftText;
  bool showsFull = false;
};
