#pragma once

#include <memory>

#include "gameplay/dispensers/displays/ball_display.h"

class DIspenserDoubleTopBallSorter;
class DispenserDouble;
class SplinePath;

/// The balls waiting along one of a double dispenser's curved pipes.
class DispenserDoubleBallSorter final : public BallDisplay {
 public:
  struct BallData {
    Ref<Transform> ball;
    float ballPos = 0;   // The distance along the path.
    float progress = 0;  // The same, as a fraction of its length.
  };

  void Describe(Fields& fields) override;

  void Init(int ballCount, int color);
  /// How many slots lie on the path.
  int GetBallCapacity() const;
  Ref<BallSkin> InstantiateBall();
  /// The world position at that distance along the path, or its nearer end.
  Vec3 EvaluatePositionLength(float& progress, float distance) const;
  void OnBallsChanged(int amountPrev, int amountCur);

 private:
  void OnFirstFrame() override;

  int Size() const { return static_cast<int>(instantiatedBallVisuals.size()); }
  float SlotDistance(int slot) const { return ballSize * slot + ballPosOffset; }
  void Place(BallData& data, float distance) const;
  void SlideDown(int slot);

  bool isLeft = true;
  float ballPosOffset = 0.5f;
  float ballSize = 1;
  Ref<SplinePath> spline;
  Ref<DispenserDouble> dispenser;
  Ref<DIspenserDoubleTopBallSorter> topBallSorter;  // On one side only.

  // Shared with the tweens, which go on moving a ball that has left the list.
  std::vector<std::shared_ptr<BallData>> instantiatedBallVisuals;
  int ballCapacity = 0;
  int colorIndex = 0;
};
