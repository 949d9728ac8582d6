/*
 * Carries a rigid body's state into a Box2D body before a step, and the result back after it.
 * `PushPose` makes the solver's body on first use and moves it where the transform no longer has
 * the pose last agreed on; `PushMotion` then sets mass, damping, velocity and force, and notes the
 * pose at which the step starts. `Pull` writes the solved pose and velocity back and clears the
 * force and the targets, which last for one step. Angles are in degrees on the game's side and in
 * radians in Box2D.
 */
#include "platform/physics/internal/body_mirror.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/solver.h"
#include "platform/physics/internal/sweep.h"

namespace {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D aborts on a number that is none, and on one that overflows when it is squared.
constexpr float largest = 1e9;
// A NaN becomes 0, or `least` where that is higher: a velocity of NaN turns into 0, a mass of NaN
// into 0.0001. Infinities end at the limits.
float Tamed(float value, float least = -largest) {
  return std::isnan(value) ? std::max(least, 0.f) : std::clamp(value, least, largest);
}
b2Vec2 Tamed(Vec2 v) { return {Tamed(v.x), Tamed(v.y)}; }

/// The mass of a body's shapes, spread evenly over them.
b2MassData SpreadMass(const b2Body& body, float mass) {
  // With a density of 1, a shape's mass is its area. Box2D gives the inertia about the body's
  // origin, not the shape's centre, so the parts can simply be added.
  b2MassData sum{0, b2Vec2_zero, 0};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData part;
    fixture->GetShape()->ComputeMass(&part, 1);
    sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
  }
  // Edges have no area. A body without any gets its mass at its origin, and an inertia that is
  // never zero.
  if (sum.mass <= 0) return {mass, b2Vec2_zero, mass};
  const b2Vec2 center = (1 / sum.mass) * sum.center;
  // Box2D aborts where rounding leaves no inertia about the centre.
  const float leastInertia = center.LengthSquared() * 1.001f + 0.001f;
  // The inertia stays about the origin, as `SetMassData` expects; that subtracts mass times the
  // squared distance of the centre. With the centre at (3, 4), the floor is 25.026 for each unit
  // of mass, of which 0.026 remains.
  return {mass, center, mass * std::max(sum.I / sum.mass, leastInertia)};
}

}  // namespace

Affine BodyMirror::WorldToBody() const {
  return Affine::From(position, rotation, Vec2(1)).Inverse();
}

void BodyMirror::PushPose(Solver& solver) {
  const Vec2 newPosition = source.GetTransform().Position();
  const float newRotation = source.GetTransform().Rotation();
  const bool moved = !body || newPosition != position || newRotation != rotation;
  if (!body) {
    const b2BodyDef definition;
    body = solver.World().CreateBody(&definition);
  }
  // A pose that is not finite is skipped: the solver's body stays where it was, and the next step
  // compares again.
  if (moved && IsFinite(newPosition) && std::isfinite(newRotation)) {
    position = newPosition;
    rotation = newRotation;
    body->SetTransform(ToBox2d(position), rotation * radiansPerDegree);
  }

  const b2BodyType moving = source.type == BodyType::dynamic ? b2_dynamicBody : b2_kinematicBody;
  const b2BodyType type = IsStill() ? b2_staticBody : moving;
  const bool upright = IsFrozen(Constraints::freezeRotation);
  if (type != body->GetType() || upright != body->IsFixedRotation()) {
    // Either change makes Box2D work out the mass anew from the fixtures, so the mass set earlier
    // is lost and `PushMass` has to set it again.
    body->SetType(type);
    body->SetFixedRotation(upright);
    ShapesChanged();
  }
}

void BodyMirror::PushMotion(float seconds) {
  if (IsStill()) return;
  // Comes before the velocities, because `SetMassData` alters the linear velocity when the centre
  // of mass shifts on a turning body.
  PushMass();
  body->SetBullet(source.bullet);
  body->SetLinearDamping(Tamed(source.linearDamping, 0));
  body->SetAngularDamping(Tamed(source.angularDamping, 0));
  if (source.positionTarget && !IsFinite(*source.positionTarget)) source.positionTarget.reset();
  if (!std::isfinite(source.rotationTarget.value_or(0))) source.rotationTarget.reset();
  // Gravity would pull a dynamic body off its target within the same step.
  body->SetGravityScale(source.positionTarget ? 0 : Tamed(source.gravityScale));
  body->SetLinearVelocity(Tamed(StartMove(seconds)));
  body->SetAngularVelocity(Tamed(StartTurn(seconds)) * radiansPerDegree);
  body->ApplyForceToCenter(Tamed(source.force), true);
  // Taken last, since `StartMove` may just have shifted the body. `PullPose` measures against
  // these.
  positionAtStepStart = FromBox2d(body->GetPosition());
  angleAtStepStart = body->GetAngle();
}

void BodyMirror::Pull() {
  if (IsStill()) {
    source.velocity = Vec2(0);
    source.angularVelocity = 0;
  } else {
    PullPose();
    // A kinematic body's velocity is the game's own setting, so the solver's value does not
    // overwrite it.
    if (source.type == BodyType::dynamic) PullVelocity();
  }
  // `PullPose` and `PullVelocity` still read the targets, so the clearing has to follow them.
  source.force = Vec2(0);
  source.positionTarget.reset();
  source.rotationTarget.reset();
}

void BodyMirror::Release() {
  // Box2D destroys the fixtures and joints of a body along with it; mirrors that still held them
  // would be left with dangling pointers.
  if (body) body->GetWorld()->DestroyBody(body);
  body = nullptr;
  ShapesChanged();
}

bool BodyMirror::IsFrozen(Constraints motion) const {
  // One shared bit is enough, so a combined flag counts as frozen even if only one of its parts is
  // set.
  return (static_cast<int>(source.constraints) & static_cast<int>(motion)) != 0;
}

Vec2 BodyMirror::Allowed(Vec2 motion) const {
  return {IsFrozen(Constraints::freezeX) ? 0 : motion.x,
          IsFrozen(Constraints::freezeY) ? 0 : motion.y};
}

bool BodyMirror::IsStill() const {
  return source.type == BodyType::fixed || source.constraints == Constraints::freezeAll;
}

void BodyMirror::PushMass() {
  // Box2D ignores the mass of a body that is not dynamic. That does no harm here: a change of type
  // passes through `PushPose`, which empties `massInSolver`.
  if (massInSolver == source.mass) return;
  massInSolver = source.mass;
  const b2MassData mass = SpreadMass(*body, Tamed(source.mass, 0.0001f));
  body->SetMassData(&mass);
}

/// Returns the velocity for this step.
Vec2 BodyMirror::StartMove(float seconds) {
  if (!source.positionTarget) return Allowed(source.velocity);
  const Vec2 way = Allowed(*source.positionTarget - position);
  // Covers the whole way in one step: 0.1 units in 0.02 seconds make a velocity of 5.
  if (source.type == BodyType::kinematic) return way / seconds;

  // As a velocity, a long way would strike whatever it met like a hammer.
  const bool slides = !IsFrozen(Constraints::freezePosition);
  const Vec2 freeWay = slides ? Sweep(source).Sliding(way) : Sweep(source).Straight(way);
  body->SetTransform(ToBox2d(position + freeWay), body->GetAngle());
  return Vec2(0);
}

/// Returns the degrees a second for this step.
float BodyMirror::StartTurn(float seconds) const {
  if (IsFrozen(Constraints::freezeRotation)) return 0;
  if (!source.rotationTarget) return source.angularVelocity;
  // Takes the shorter way round: from 350 to 10 degrees the difference is -340, and the remainder
  // is a turn of 20.
  return std::remainder(*source.rotationTarget - rotation, 360.f) / seconds;
}

void BodyMirror::PullPose() {
  const Vec2 solvedPosition = FromBox2d(body->GetPosition());
  const float solvedRotation = body->GetAngle() * degreesPerRadian;
  const bool turns = !IsFrozen(Constraints::freezeRotation);
  Vec2 newPosition = solvedPosition;
  float newRotation = solvedRotation;
  if (source.type == BodyType::kinematic) {
    // Box2D limits the way of one step, and its sums drift.
    newPosition = source.positionTarget.value_or(newPosition);
    if (turns) newRotation = source.rotationTarget.value_or(newRotation);
  }
  // Box2D has no lock for a single axis, so contacts and joints may have pushed the body along a
  // frozen one. This puts it back.
  if (IsFrozen(Constraints::freezeX)) newPosition.x = positionAtStepStart.x;
  if (IsFrozen(Constraints::freezeY)) newPosition.y = positionAtStepStart.y;
  if (newPosition != solvedPosition || newRotation != solvedRotation) {
    body->SetTransform(ToBox2d(newPosition), newRotation * radiansPerDegree);
  }

  Transform& transform = source.GetTransform();
  if (newPosition != position) transform.SetPosition(newPosition);
  // Compares the solver's own radians, because the detour through degrees rounds and would look
  // like a turn.
  if (turns && body->GetAngle() != angleAtStepStart) transform.SetRotation(newRotation);
  // Read back instead of copied: if the transform rounds what it is given, the next `PushPose`
  // would take the difference for a move by the game.
  position = transform.Position();
  rotation = transform.Rotation();
}

void BodyMirror::PullVelocity() {
  source.velocity = source.positionTarget ? Vec2(0) : Allowed(FromBox2d(body->GetLinearVelocity()));
  source.angularVelocity =
      source.rotationTarget ? 0 : body->GetAngularVelocity() * degreesPerRadian;
}
