#include "gameplay/movers/rotateable_object.h"

#include "foundation/utils/values.h"
#include "gameplay/movers/drag.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

void RotateableObject::Describe(Fields& fields) { fields("rotationStep", rotationStep)("rb", rb); }

void RotateableObject::OnColliderDown() {
  if (!MayMoveObstacles()) return;
  isTouching = true;
  startAngle = PointerAngle();
  initialRotation = rb->Rotation();
}

void RotateableObject::OnColliderDrag() {
  if (!isTouching || !MayMoveObstacles()) return;
  const float rotation = initialRotation + PointerAngle() - startAngle;
  // Half-way between two steps, it takes the even one.
  rb->MoveRotation(std::nearbyint(rotation / rotationStep) * rotationStep);
}

void RotateableObject::OnColliderUp() {
  if (MayMoveObstacles()) isTouching = false;
}

float RotateableObject::PointerAngle() const {
  const Vec2 center = Camera::Main()->WorldToScreen(GetTransform().Position());
  return Utils::GetAngle(Input::PointerPosition() - center);
}
