#pragma once

#include "platform/core/clock.h"
#include "platform/physics/rigid_body.h"

/// Turns a body at a steady speed for as long as the level lasts.
class AutoRotatingObject final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("rotateSpeed", rotateSpeed)("rigidbody", rigidbody);
  }

 private:
  void OnPhysicsStep() override {
    rigidbody->MoveRotation(rigidbody->Rotation() + rotateSpeed * Clock::physicsStep);
  }

  float rotateSpeed = 10;  // degrees a second, counter-clockwise
  Ref<RigidBody> rigidbody;
};
