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
  rb->MoveRotation(LastFreeStepTowards(std::nearbyint(rotation / rotationStep) * rotationStep));
}

void RotateableObject::OnColliderUp() {
  if (MayMoveObstacles()) isTouching = false;
}

// Left to itself, a kinematic body passes through everything.
float RotateableObject::LastFreeStepTowards(float target) const {
  const float turn = std::remainder(target - rb->Rotation(), 360.f);
  const float step = std::copysign(rotationStep, turn);
  // By steps counted back from the target, so that the body always stops on one.
  float reached = rb->Rotation();
  for (int left = static_cast<int>(turn / step - 0.01f); left >= 0; --left) {
    const float next = rb->Rotation() + turn - step * left;
    if (!rb->CanTurn(reached, next)) return reached;
    reached = next;
  }
  return target;
}

float RotateableObject::PointerAngle() const {
  const Vec2 center = Camera::Main()->WorldToScreen(GetTransform().Position());
  return Utils::GetAngle(Input::PointerPosition() - center);
}
