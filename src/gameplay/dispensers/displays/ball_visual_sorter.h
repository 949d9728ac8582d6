/*
 * Follows one dispenser's count with a column of balls: Init rebuilds it, and OnBallsChanged
 * corrects it from the new count alone, ignoring the previous one.
 */
#pragma once

#include "gameplay/dispensers/displays/ball_display.h"

class Dispenser;

/// The balls waiting in a single dispenser's pipe.
class Dispenser_BallVisualSorter final : public BallColumn {
 public:
  void Describe(Fields& fields) override;

  void Init(int ballCount);
  Ref<BallSkin> InstantiateBall();
  void OnBallsChanged(int amountPrev, int newBallCount);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Ref<Dispenser> dispenser;
  Ref<Transform> pipe;
};
