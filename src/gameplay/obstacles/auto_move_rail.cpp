/*
 * Moves the gear along the rail in local space each physics step and rolls it by the same stride.
 * The gear leads, and the body is placed from it.
 */
#include "gameplay/obstacles/auto_move_rail.h"

#include "platform/render/sprite_renderer.h"

void AutoMoveRail::Describe(Fields& fields) {
  Shuttling::Describe(fields);
  fields("moveDirection", towardsMax)("startPosition", startPosition)("width", width);
  fields("cornerOffset", cornerOffset)("contentPosOffset", contentPosOffset);
  fields("rail", rail)("gear", gear);
}

void AutoMoveRail::OnPhysicsStep() {
  const float xMin = rail->LocalBounds().min.x + cornerOffset;
  const float xMax = rail->LocalBounds().max.x - cornerOffset;
  Vec3 place = gear->LocalPosition();
  const float stride = NextStride(place.x, xMin, xMax);
  // The clamp matters when the gear starts beyond an end, or when the travel is shorter than a
  // stride.
  place.x = glm::clamp(place.x + stride, xMin, xMax);
  gear->SetLocalPosition(place);
  Roll(*gear, stride);

  if (!rigidbody) return;
  // Turned by the body's axes, not the gear's, since the gear rolls.
  const Vec2 offset = rigidbody->GetTransform().TransformVector(contentPosOffset);
  rigidbody->MovePosition(Vec2(gear->Position()) + offset);
}
