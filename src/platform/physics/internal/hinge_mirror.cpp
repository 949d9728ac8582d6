/*
 * Keeps a Box2D revolute joint in step with a hinge's settings. `Push` replaces the joint when a
 * body or a setting differs from what it was made with, and `ConnectedPin` tells where the other
 * side holds it.
 */
#include "platform/physics/internal/hinge_mirror.h"

#include <box2d/box2d.h>

#include "platform/physics/internal/body_mirror.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/solver.h"

void HingeMirror::Push(Solver& solver, BodyMirror* own, BodyMirror* other) {
  const Settings wanted{own, other, source->anchor, source->connectedAnchor,
                        source->autoConnectedAnchor};
  if (wanted == made) return;
  Release();
  made = wanted;
  // `made` is already set, so a hinge that cannot be built is not tried again until something
  // changes.
  if (!own || own == other) return;

  const Vec2 pin = source->GetTransform().TransformPoint(source->anchor);
  b2RevoluteJointDef definition;
  definition.bodyA = other ? &other->InSolver() : &solver.Ground();
  definition.bodyB = &own->InSolver();
  definition.localAnchorA = definition.bodyA->GetLocalPoint(ToBox2d(ConnectedPin(pin)));
  definition.localAnchorB = definition.bodyB->GetLocalPoint(ToBox2d(pin));
  // Colliders without a body live on the ground body, so a body pinned to the world must still
  // collide with it.
  definition.collideConnected = !other;
  joint = solver.World().CreateJoint(&definition);
}

void HingeMirror::Release() {
  made = {};
  if (!joint) return;
  // Fetched first, as the joint is gone after the next line.
  b2Body* freed = joint->GetBodyB();
  freed->GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
  // The two bodies may collide again, but Box2D looks for new pairs only among those that move.
  for (b2Fixture* fixture = freed->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    fixture->Refilter();
  }
}

Vec2 HingeMirror::ConnectedPin(Vec2 pin) const {
  // Both anchors are then the same point of the world, so the new joint starts without any pull.
  if (made.autoConnectedAnchor) return pin;
  if (!made.other) return made.connectedAnchor;
  return made.other->Source().GetTransform().TransformPoint(made.connectedAnchor);
}
