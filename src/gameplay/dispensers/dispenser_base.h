#pragma once

#include <vector>

#include "foundation/tween/tween_data.h"
#include "gameplay/dispensers/i_dispenser.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"

class Ball;
class DispenserAmountIncreaser;

/// The settings that all dispensers share.
class DispenserConfigSO final : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  float cooldown = 0.3f;       // seconds between drops
  TweenDataVector3 releaseTD;  // the squash at each drop
};

/// A supply of balls. A press arms it, and the next release, anywhere, drops from it.
class DispenserBase : public Component, public IDispenser {
 public:
  void Describe(Fields& fields) override;

  /// Whether it would drop now.
  bool canQuorvel() const;
  Ref<DispenserAmountIncreaser> AmountIncreaser() const { return amountIncreaser; }

  int BallCount() const final { return ballCount; }
  Event<int, int>& OnBallAmountChanged() final { return ballAmountChanged; }
  void IncreaseBall(int amount) final;
  Vec2 GetExtraBallTargetPos() const final { return amountPanel->Position(); }
  ::Transform& Transform() const final { return GetTransform(); }

 protected:
  void Arm();
  Ref<Ball> SpawnBall(const ::Transform& spawnPoint, int colorIndex, float degrees) const;

  int ballCount = 10;

 private:
  void OnValidate() final;
  void OnFrame() final;
  void ReleaseBall();
  /// Makes the balls of one drop, counts them off and reports both.
  virtual void Dispense() = 0;

  Ref<::Transform> visual;
  Ref<::Transform> amountPanel;
  Ref<DispenserAmountIncreaser> amountIncreaser;
  Template<Ball> ballTemplate;
  Ref<DispenserConfigSO> config;
  std::vector<AudioClip> quorvelAudios;

  Event<int, int> ballAmountChanged;
  bool isInCooldown = false;
  float cooldownTimer = 0;
  bool isPressed = false;
};
