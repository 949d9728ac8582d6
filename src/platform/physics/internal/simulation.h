#pragma once

#include <memory>
#include <vector>

#include "platform/physics/internal/body_mirror.h"
#include "platform/physics/internal/collider_mirror.h"
#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/internal/hinge_mirror.h"

class Solver;

/// Runs the bodies, colliders and joints that are enabled. The components hold all the state that
/// the game sees; each has a mirror, which brings the solver up to date just before a step. So the
/// game can change anything at any time, and the solver can be thrown away between any two steps.
class Simulation {
 public:
  Simulation();
  ~Simulation();
  static Simulation& Shared();

  void Add(RigidBody& body);
  void Remove(const RigidBody& body);
  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Add(HingeJoint& joint);
  void Remove(const HingeJoint& joint);

  /// In the order of their creation.
  const std::vector<ColliderMirror>& Colliders() const { return colliders; }
  Solver& GetSolver() const { return *solver; }
  /// Brings every collider's `Body()` up to date.
  void AttachColliders();

  /// Notes the poses that the next blend starts from.
  void BeginStep();
  void Step(float seconds);
  void BlendPoses(float fraction);
  void RestorePoses();
  void Restart();

 private:
  BodyMirror* MirrorOf(const RigidBody* body) const;
  void UpdateSolver(float seconds);

  std::unique_ptr<Solver> solver;
  std::vector<std::unique_ptr<BodyMirror>> bodies;
  std::vector<ColliderMirror> colliders;
  std::vector<HingeMirror> joints;
  ContactTracker contacts;
  /// The scene's structure when the colliders were last attached; nothing once that is out of date.
  std::optional<std::uint32_t> attachedStructure;
};
