#pragma once

#include <array>

#include "gameplay/dispensers/displays/ball_display.h"

class DispenserDouble;

/// The pairs that do not fit in a double dispenser's side pipes, stacked above them.
class DIspenserDoubleTopBallSorter final : public BallColumn {
 public:
  void Describe(Fields& fields) override;

  /// Every count is of pairs; a negative one means none.
  void Init(int ballCount, int colorIndex1, int colorIndex2);
  std::array<Ref<BallSkin>, 2> InstantiateBall();
  void OnBallsChanged(int amountPrev, int amountCur);
  /// Lets the lowest pair go.
  void PopBall();

 private:
  Ref<DispenserDouble> dispenser;
  int ballColorIndex1 = 0;
  int ballColorIndex2 = 1;
};
