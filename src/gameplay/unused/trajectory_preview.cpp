#include "gameplay/unused/trajectory_preview.h"

#include "platform/core/log.h"

void BallDebug::OnPhysicsStep() { GetComponent<RigidBody>()->LimitSpeed(maxVelocity); }

void BallDebug::OnContactEnter(const Contact&) { Log::Info("coll"); }

void DispenserTrajectoryDebugger::Describe(Fields& fields) {
  fields("simulationCount", simulationCount)("trajectoryColor", trajectoryColor);
  fields("debugDotPerPoint", debugDotPerPoint)("debugDotSize", debugDotSize);
  fields("spawnPoint", spawnPoint)("ballTemplate", ballTemplate);
  fields("trajectoryPoints2", trajectoryPoints2)("ballClone", ballClone);
}

// Looked up on first use and then kept; empty while there is no clone.
Ref<BallDebug> DispenserTrajectoryDebugger::ballDebug() {
  if (!m_ballDebug && ballClone) m_ballDebug = ballClone->GetComponent<BallDebug>();
  return m_ballDebug;
}

void DispenserTrajectoryDebugger::OnCreate() {
  if (!ballClone) ballClone = FindBallClone();
  if (ballClone) ballClone->GetObject().Destroy();
  // Cleared so that `ballDebug` does not search a destroyed ball.
  ballClone = {};
}

// Looks at direct children only, and the first one tagged "Ball" decides.
Ref<RigidBody> DispenserTrajectoryDebugger::FindBallClone() const {
  for (const auto& child : GetObject().Children()) {
    if (child->Tag() == "Ball") return child->GetComponent<RigidBody>();
  }
  return {};
}
