/*
 * Holds the state of a lesson in two steps, which Teach starts on the first frame and the two
 * listeners move along.
 */
#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

class Ball;
class Collider;
class ColliderButton;
class Dispenser;
class FreeMoveForce;
class TriggerEmitter;

/// Teaches the game itself: drag the obstacle to its place, then drop a ball.
class InitialTutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  enum Step { awaitingRelease, dragging, dropping };

  void OnFirstFrame() override { Teach(); }
  void OnFrame() override;
  Task<> Teach();
  void OnTouch(Collider& other);
  void OnBallReleased(Ref<Ball> ball);
  void LockObstacle();

  TweenDataFloat fingerScaleUpTD, fingerScaleDownTD;
  // Teach overwrites both ends with the places of the obstacle and its target.
  TweenDataVector3 fingerMoveTD;
  Ref<Transform> dispenser, basket, obstacle, obstacleTargetPos;
  // Disabled until the obstacle is in place, so that the steps keep their order.
  Ref<ColliderButton> dispenserButton;
  Ref<FreeMoveForce> obstacleMover;
  Ref<Dispenser> dispenserComp;
  Ref<TriggerEmitter> obstacleTargetPosEmitter;
  Ref<Transform> finger;
  // Holds a Step, and turns to dropping once the obstacle touches its target.
  int tutorialStep = dragging;
};
