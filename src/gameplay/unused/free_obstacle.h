#pragma once

#include "gameplay/movers/drag.h"
#include "platform/input/pointer_handlers.h"
#include "platform/physics/rigid_body.h"

/// Pushes a body with a force that grows as the pointer moves away from where it was pressed.
class FreeObstacle final : public Component, public ColliderPointerHandler {
 public:
  void Describe(Fields& fields) override { fields("rb", rb); }

 private:
  void OnColliderDown() override { drag.Begin(GetTransform().Position()); }
  void OnColliderDrag() override {
    canMove = drag.Follow();
    if (canMove) rb->AddForce(drag.PointerOffset());
  }
  void OnColliderUp() override { drag.End(); }

  Ref<RigidBody> rb;
  Drag drag;
  bool canMove = true;
};
