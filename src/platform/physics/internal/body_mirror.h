#pragma once

#include "platform/physics/rigid_body.h"

class b2Body;
class Solver;

/// Keeps a `RigidBody` and its body in the solver alike.
class BodyMirror {
 public:
  explicit BodyMirror(RigidBody& source) : source(source) {}

  RigidBody& Source() const { return source; }
  /// These two are valid from `PushPose` to the end of the step.
  b2Body& InSolver() const { return *body; }
  /// The body's space is its transform's without the scale.
  Affine WorldToBody() const;

  void PushPose(Solver& solver);
  void ShapesChanged() { massInSolver.reset(); }
  /// After the shapes have been pushed.
  void PushMotion(float seconds);
  /// Takes the result of a step.
  void Pull();
  /// Leaves the solver. Its shapes and joints must have left first.
  void Release();

 private:
  bool IsFrozen(Constraints motion) const;
  /// `motion` without what the constraints forbid.
  Vec2 Allowed(Vec2 motion) const;
  bool IsStill() const;
  void PushMass();
  Vec2 StartMove(float seconds);
  float StartTurn(float seconds) const;
  void PullPose();
  void PullVelocity();

  RigidBody& source;
  b2Body* body = nullptr;
  /// The transform's pose when it last agreed with the solver's; a difference is the game's doing.
  Vec2 position{0};
  float rotation = 0;
  Vec2 positionAtStepStart{0};
  float angleAtStepStart = 0;  // radians
  std::optional<float> massInSolver;
};
