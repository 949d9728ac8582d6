#pragma once

#include "platform/physics/rigid_body.h"

/// Pins the body on its object to another body, about which it can swing. While the joint is
/// enabled, the two do not collide. Its settings may change at any time; they count from the next
/// step.
class HingeJoint final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// With none, the body is pinned to the world.
  Ref<RigidBody> connectedBody;
  /// The pin, in this object's space.
  Vec2 anchor{0};
  /// The pin, in the connected body's space or in the world.
  Vec2 connectedAnchor{0};
  /// Ignores `connectedAnchor`, and pins the body where `anchor` is when the joint takes hold.
  bool autoConnectedAnchor = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
