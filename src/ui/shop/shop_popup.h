#pragma once

#include <optional>

#include "data/rewards/reward_manager.h"
#include "platform/scene/fields.h"

class Popup;
class Sorter;

/// The shop, beside its `Popup`. When the player closes it, the coin offer follows.
class ShopPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  void HideAdOffers();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<SceneObject> adOffersPanel;
  Ref<Sorter> contentSorter;
  Template<Popup> rewardedCoinOfferPopupTemplate;

  std::optional<RewardManager::BothCountersRequest> counters;
};
