#pragma once

#include "gameplay/balls/ball.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/template.h"

/// The body of a new ball that the level's rules know nothing of.
inline Ref<RigidBody> ThrowBall(int color, Vec2 from, Vec2 velocity = Vec2(0)) {
  const Placement placement{.worldPosition = Vec3(from, 0)};
  const Ref<Ball> ball = Instantiate(Template<Ball>::Named("Ball"), placement);
  ball->Init(color, velocity);
  return ball->GetComponent<RigidBody>();
}
