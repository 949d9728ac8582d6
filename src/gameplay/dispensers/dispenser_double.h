#pragma once

#include "gameplay/dispensers/dispenser_base.h"

class ColliderButton;

/// Drops a pair of balls, one from each of its two heads. Its count is of pairs.
class DispenserDouble final : public DispenserBase {
 public:
  void Describe(Fields& fields) override;

  /// The distance between its heads.
  float Width() const { return width; }
  int ColorLeft() const { return colorLeft; }
  int ColorRight() const { return colorRight; }

  /// Raised with the left ball and the right one.
  Event<Ref<Ball>, Ref<Ball>> OnBallReleased;

 private:
  void OnFirstFrame() override;
  void Dispense() override;

  float width = 6;
  int colorLeft = 0;
  int colorRight = 1;
  Ref<::Transform> spawnPointLeft;
  Ref<::Transform> spawnPointRight;
  std::vector<Ref<ColliderButton>> buttons;
};
