/*
 * Lets a dragged body move along its slot's axis only. While it is held, constraints freeze the
 * other axis and the rotation, and Guide limits the free axis.
 */
#include "gameplay/movers/sliders.h"

void Slider::Describe(Fields& fields) {
  GuidedMover::Describe(fields);
  slot.Describe(fields);
}

void Slider::Loosen() {
  rigidbody->SetConstraints(slot.axis == Axis::x ? Constraints::freezeYAndRotation
                                                 : Constraints::freezeXAndRotation);
  rigidbody->SetType(BodyType::dynamic);
}

Vec2 Slider::Guide(Vec2 target) const {
  // A reference into target, so the clamp below changes the point that is returned. Without a
  // frame the target passes unchanged.
  float& along = target[slot.Index()];
  if (slot.constrainer) along = glm::clamp(along, slot.Min(), slot.Max());
  return target;
}

void HorizontalMoveForce::Describe(Fields& fields) {
  Slider::Describe(fields);
  fields("width", width)("contentYOffset", contentYOffset);
}

void VerticalMoveForce::Describe(Fields& fields) {
  Slider::Describe(fields);
  fields("height", height);
}
