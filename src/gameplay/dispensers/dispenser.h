#pragma once

#include "gameplay/dispensers/dispenser_base.h"

class ColliderButton;

/// Drops one ball of its colour at a time. While disabled it ignores presses.
class Dispenser final : public DispenserBase {
 public:
  void Describe(Fields& fields) override;

  int ColorIndex() const { return colorIndex; }
  /// Where its balls appear, in the world.
  Vec2 SpawnPoint() const { return spawnPoint->Position(); }

  Event<Ref<Ball>> OnBallReleased;

 private:
  void OnFirstFrame() override;
  void Dispense() override;
  void Pressed();

  int colorIndex = 0;
  Ref<::Transform> spawnPoint;
  Ref<ColliderButton> button;
};
