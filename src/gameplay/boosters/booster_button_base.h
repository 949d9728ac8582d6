#pragma once

#include "data/economy/booster.h"
#include "data/economy/reward_type.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

class BoosterBuyPopup;
class Image;
class JuicyButton;
class Text;

/// A button of the booster bar. It shows a lock, the stock or a plus; pressed, it starts its
/// booster or offers it for sale.
class BoosterButtonBase : public Component {
 public:
  /// The scene's button for that booster; empty outside a level.
  static Ref<BoosterButtonBase> Find(::Booster booster);

  void Describe(Fields& fields) override;

  ::Booster Booster() const { return booster; }
  bool isLocked() const;

 protected:
  void OnFirstFrame() override;
  virtual void OnClick();
  virtual void SetAmountVisual();
  /// Opens the booster's dimmed screen. Nothing is spent until the player confirms there.
  virtual void UseBooster() = 0;

 private:
  void OnDestroy() override;
  void OnFloatingRewardChanged(RewardType rewardType);
  void ShowLock();
  void ShowStock();

  ::Booster booster = ::Booster::newBlock;
  Ref<JuicyButton> button;
  Ref<SceneObject> amountPanel;
  Ref<SceneObject> addPanel;
  Ref<Text> amountField;
  Ref<SceneObject> icon;
  Ref<SceneObject> lockedIcon;
  Ref<Image> buttonImage;
  Sprite bgLocked;
  Ref<Text> levelReqTextField;
  Template<BoosterBuyPopup> buyPopupTemplate;
};
