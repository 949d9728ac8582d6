/*
 * Moves a body between the ends of its slot, one stride each physics step, and rolls the circle to
 * match.
 */
#include "gameplay/obstacles/patrols.h"

void Patrol::Describe(Fields& fields) {
  Shuttling::Describe(fields);
  slot.Describe(fields);
  fields("circle", circle);
}

void Patrol::OnPhysicsStep() {
  Vec2 position = rigidbody->Position();
  // NextStride may flip the direction and play a sound, so it is called just once a step.
  const float stride = NextStride(position[slot.Index()], slot.Min(), slot.Max());
  position[slot.Index()] += stride;
  rigidbody->MovePosition(position);
  Roll(*circle, stride);
}

void HorizontalMoveAuto::Describe(Fields& fields) {
  Patrol::Describe(fields);
  fields("moveToRight", towardsMax)("width", width)("contentYOffset", contentYOffset);
}

void VerticalMoveAuto::Describe(Fields& fields) {
  Patrol::Describe(fields);
  fields("moveToTop", towardsMax)("height", height);
}
