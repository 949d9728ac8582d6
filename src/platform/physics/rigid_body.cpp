/*
 * Holds a body's motion and settings for the simulation to read, and hides the drawing blend from
 * whoever asks for its pose. Reads of the pose see through the blend, while a jump, a change to
 * static or disabling ends it. Questions about free space go to a `Sweep`, made anew each time.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/internal/simulation.h"
#include "platform/physics/internal/sweep.h"

void RigidBody::Describe(Fields& fields) {
  fields("type", type)("constraints", constraints)("mass", mass)("gravityScale", gravityScale);
  fields("linearDamping", linearDamping)("angularDamping", angularDamping)("bullet", bullet);
}

void RigidBody::SetType(BodyType value) {
  type = value;
  if (type != BodyType::fixed) return;
  // Fixed bodies get no further steps to blend, so the true pose has to be put back now.
  blend.Stop(GetTransform());
  velocity = Vec2(0);
  angularVelocity = 0;
  positionTarget.reset();
  rotationTarget.reset();
}

Vec2 RigidBody::Position() const {
  const Vec2 local = blend.TruePosition(GetTransform());
  const Transform* parent = GetTransform().Parent();
  return parent ? parent->TransformPoint(local) : local;
}

float RigidBody::Rotation() const {
  const Transform& transform = GetTransform();
  // Corrects the world angle by what the blend hides: shown at 20 locally, truly at 25 and at 50
  // in the world, it gives 55.
  return transform.Rotation() + (blend.TrueRotation(transform) - transform.LocalRotation());
}

void RigidBody::SetPosition(Vec2 value) {
  // Without this, the next blend would draw the body gliding from its old place.
  blend.Stop(GetTransform());
  GetTransform().SetPosition(value);
}

void RigidBody::LimitSpeed(float maxSpeed) {
  if (glm::length(velocity) > maxSpeed) velocity = DirectionOf(velocity) * maxSpeed;
}

void RigidBody::AddImpulse(Vec2 impulse) {
  // An impulse of 4 on a mass of 2 adds a speed of 2. Bodies that are not dynamic ignore it, and a
  // mass of zero never divides.
  if (type == BodyType::dynamic && mass > 0) velocity += impulse / mass;
}

Vec2 RigidBody::LastFreePointTowards(Vec2 target) const {
  const Vec2 from = GetTransform().Position();
  return from + Sweep(*this).Straight(target - from);
}

bool RigidBody::CanTurn(float from, float to) const { return Sweep(*this).CanTurn(from, to); }

void RigidBody::OnEnable() { Simulation::Shared().Add(*this); }

void RigidBody::OnDisable() {
  // Once removed, the body is out of reach of `RestorePoses`, and its transform would keep the
  // blended pose.
  blend.Stop(GetTransform());
  Simulation::Shared().Remove(*this);
}
