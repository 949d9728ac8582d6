/*
 * Rebuilds the game's present physics world in a second Box2D world and steps that copy alone,
 * with the game's own step length and iteration counts. The constructor copies bodies with their
 * fixtures first and notes which copy belongs to which original, because the joints that follow
 * have to find both their ends among the copies. It is a snapshot: what happens in the game's
 * world afterwards does not reach it.
 */
#include "bench/bare_world.h"

#include <box2d/box2d.h>

#include <map>

#include "platform/core/clock.h"
#include "platform/physics/internal/simulation.h"
#include "platform/physics/internal/solver.h"
#include "platform/scene/project.h"

namespace {

b2World& GameWorld() { return Simulation::Shared().GetSolver().World(); }

void CopyFixture(b2Fixture& fixture, b2Body& owner) {
  const int layer = Solver::ColliderOf(fixture).GetObject().Layer();
  b2FixtureDef definition;
  // CreateFixture clones the shape, so the two worlds share no geometry after this call.
  definition.shape = fixture.GetShape();
  definition.friction = fixture.GetFriction();
  definition.restitution = fixture.GetRestitution();
  definition.restitutionThreshold = fixture.GetRestitutionThreshold();
  // The layer becomes a single bit, so layer 3 gives 8. With 16 bits in the filter, only layers 0
  // to 15 have one.
  definition.filter.categoryBits = static_cast<uint16>(1 << layer);
  definition.filter.maskBits = static_cast<uint16>(Project::CollidingLayers(layer));
  owner.CreateFixture(&definition);
}

b2Body* CopyBody(b2Body& body, b2World& world) {
  b2BodyDef definition;
  definition.type = body.GetType();
  definition.position = body.GetPosition();
  definition.angle = body.GetAngle();
  definition.linearDamping = body.GetLinearDamping();
  definition.angularDamping = body.GetAngularDamping();
  definition.gravityScale = body.GetGravityScale();
  definition.fixedRotation = body.IsFixedRotation();
  definition.bullet = body.IsBullet();
  b2Body* copy = world.CreateBody(&definition);
  for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    CopyFixture(*fixture, *copy);
  }
  // The copied fixtures were given no density, so Box2D cannot work the mass out from them. Mass,
  // centre and inertia are taken from the original instead, once the fixtures are in place.
  b2MassData mass;
  body.GetMassData(&mass);
  copy->SetMassData(&mass);
  copy->SetLinearVelocity(body.GetLinearVelocity());
  copy->SetAngularVelocity(body.GetAngularVelocity());
  return copy;
}

}  // namespace

BareWorld::BareWorld() : world(GameWorld().GetGravity()) {
  std::map<const b2Body*, b2Body*> copies;
  for (b2Body* body = GameWorld().GetBodyList(); body; body = body->GetNext()) {
    copies[body] = CopyBody(*body, world);
  }
  for (b2Joint* joint = GameWorld().GetJointList(); joint; joint = joint->GetNext()) {
    b2RevoluteJointDef hinge;
    // Initialize works out the local anchors from where the two bodies stand now, which is why
    // they were created at their final position and angle. Every joint is rebuilt as a plain
    // hinge.
    hinge.Initialize(copies[joint->GetBodyA()], copies[joint->GetBodyB()], joint->GetAnchorB());
    hinge.collideConnected = joint->GetCollideConnected();
    world.CreateJoint(&hinge);
  }
}

void BareWorld::Step() {
  world.Step(Clock::physicsStep, Solver::velocityIterations, Solver::positionIterations);
}
