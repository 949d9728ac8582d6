#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "platform/scene/template.h"

/// Stands in for a ball in a preview of its path: it keeps to the speed limit and logs its hits.
class BallDebug final : public Component, public ContactHandler {
 public:
  void Describe(Fields& fields) override { fields("maxVelocity", maxVelocity); }

 private:
  void OnPhysicsStep() override;
  void OnContactEnter(const Contact& contact) override;

  float maxVelocity = 30;  // units a second
};

/// Holds a dispenser's preview ball, and removes it before play.
class DispenserTrajectoryDebugger final : public Component {
 public:
  void Describe(Fields& fields) override;
  Ref<BallDebug> ballDebug();

 private:
  void OnCreate() override;
  Ref<RigidBody> FindBallClone() const;

  // For whatever draws the preview.
  int simulationCount = 250;
  Color trajectoryColor{1, 0, 0, 1};
  int debugDotPerPoint = 2;
  float debugDotSize = 0.1f;
  Ref<Transform> spawnPoint;
  Template<RigidBody> ballTemplate;
  std::vector<Vec2> trajectoryPoints2;

  Ref<RigidBody> ballClone;
  Ref<BallDebug> m_ballDebug;
};
