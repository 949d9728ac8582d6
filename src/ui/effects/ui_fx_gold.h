#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/callback.h"
#include "platform/core/task.h"
#include "platform/scene/rect_element.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

class FloatingNumberUI;

/// One flight of coins: they pop up around the effect, one after another, and fly to a target.
/// The effect removes itself when the last has landed, which also completes the flight's task.
class UIFxGold final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// To the coin counter. Each coin settles its share of the floating coins, or is added to the
  /// player's gold if that many are not floating.
  Task<bool> CreateGoldFx(Ref<Transform> goldPanel, int goldAmount);
  /// To a world position. Each coin reports its share, and settles nothing.
  Task<bool> CreateGoldFxCustom(Vec3 targetPos, int goldAmount, Action<int> OnGoldFxHit);
  /// Shows "+N" where the effect stands.
  void CreateGoldText(int goldAmount);

  Ref<RectElement> RT() const { return m_RT; }

 private:
  /// What the coins of a flight share.
  struct Flight {
    bool toCounter = false;
    Ref<Transform> goldPanel;
    Vec3 targetPos{0};  // Only without a counter.
    Action<int> onHit;
    TaskSource<bool> landed;
  };
  struct Coin {
    int amount;
    bool isFirst, isLast;
  };

  Task<bool> Launch(const Flight& flight, int goldAmount);
  static Task<> Fly(Ref<UIFxGold> effect, Flight flight, Coin coin);
  Ref<Transform> CreateCoin() const;
  Tween MoveToTarget(Ref<Transform> coin, const Flight& flight);
  void Land(const Flight& flight, const Coin& coin) const;
  Placement Beside(Vec3 worldPosition) const { return {GetObject().Parent(), worldPosition}; }

  TweenDataFloat scaleUpTD;
  TweenDataVector3 moveTD;  // Each coin writes its own target here.
  TweenDataFloat goldPanelScaleTD;
  TweenDataFloat glowScaleTD;
  int goldQuantity = 5;
  float goldDelayBetween = 0.5f;  // seconds
  float fxPosRandomArea = 150;    // canvas units
  Ref<RectElement> m_RT;
  Template<Transform> glowTemplate;
  Template<Transform> glowPSTemplate;
  Template<Transform> goldTemplate;
  Template<FloatingNumberUI> goldTextTemplate;
  AudioClip appearAudio;
  AudioClip reachTargetAudio;
  AudioClip reachTargetAudioFinal;
};
