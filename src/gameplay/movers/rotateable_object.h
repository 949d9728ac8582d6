#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/physics/rigid_body.h"

/// Turns a body, in fixed steps, as the pointer circles round this object. It stops at solid
/// things.
class RotateableObject final : public Component, public ColliderPointerHandler {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnColliderDown() override;
  void OnColliderDrag() override;
  void OnColliderUp() override;
  float PointerAngle() const;
  float LastFreeStepTowards(float target) const;

  float rotationStep = 15;  // degrees
  Ref<RigidBody> rb;

  bool isTouching = false;
  float startAngle = 0;
  float initialRotation = 0;
};
