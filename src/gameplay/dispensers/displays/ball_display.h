#pragma once

#include <vector>

#include "foundation/tween/tween_data.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"

class BallSkin;

/// Shows a dispenser's supply as balls in a pipe. Slot 0 is the next to drop.
class BallDisplay : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// A ball for show, turned by a random angle.
  Ref<BallSkin> MakeVisual(SceneObject& parent, int colorIndex) const;
  void PopIn(const BallSkin& visual) const;
  /// Spins a visual as `move` takes it along; both wait for the slots below, and carry `id`.
  void Roll(Ref<Transform> visual, const Tween& move, int slot, AnyRef id) const;

  TweenDataFloat ballDropTD;

 private:
  TweenDataFloat ballDropRotateTD;
  TweenDataFloat addBallScaleUpTD;
  float ballDropDelay = 0.1f;  // seconds from one slot to the next
  Template<BallSkin> ballVisualTemplate;
};

/// A display whose balls stand one upon another.
class BallColumn : public BallDisplay {
 public:
  void Describe(Fields& fields) override;

 protected:
  int Size() const { return static_cast<int>(instantiatedBallVisuals.size()); }
  /// Adds a ball at the top.
  Ref<BallSkin> Stack(SceneObject& parent, int colorIndex);
  /// Slides every ball down by `count` slots, but not below `floorY`, and forgets the lowest
  /// `count`. Their tweens carry `id`; without one, each ball's replace those that it had.
  void Lower(int count, float floorY, AnyRef id = {});

  std::vector<Ref<Transform>> instantiatedBallVisuals;

 private:
  float SlotY(int slot) const { return ballStartY + distanceBetweenBalls * slot; }

  float distanceBetweenBalls = 1.5f;
  float ballStartY = 0.78f;
};
