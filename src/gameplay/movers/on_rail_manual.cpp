/*
 * Holds a dragged body to a straight rail by replacing the drag's target with the closest point on
 * the line between the rail's ends. The body leads, and the gear is placed from it in the late
 * frame.
 */
#include "gameplay/movers/on_rail_manual.h"

#include "foundation/utils/values.h"
#include "platform/render/sprite_renderer.h"

void OnRailManual::Describe(Fields& fields) {
  GuidedMover::Describe(fields);
  fields("startPosition", startPosition)("width", width)("cornerOffset", cornerOffset);
  fields("contentPosOffset", contentPosOffset)("rail", rail)("gear", gear);
}

Vec2 OnRailManual::GetClosestPointOnRail(Vec2 pos) const {
  return Utils::GetClosestPointOnLine(pos, GetLeftCenter(), GetRightCenter());
}

// Measured from the sprite's local bounds, so width plays no part here, unlike in End.
float OnRailManual::xMin() const { return rail->LocalBounds().min.x + cornerOffset; }

float OnRailManual::xMax() const { return rail->LocalBounds().max.x - cornerOffset; }

void OnRailManual::Loosen() {
  rigidbody->SetConstraints(Constraints::freezeRotation);
  rigidbody->SetType(BodyType::kinematic);
}

Vec2 OnRailManual::Guide(Vec2 target) const {
  // Left to itself, a kinematic body passes through everything.
  return rigidbody->LastFreePointTowards(GetClosestPointOnRail(target));
}

void OnRailManual::OnLateFrame() {
  if (!rigidbody) return;
  const Transform& body = rigidbody->GetTransform();
  // TransformVector turns the offset from the body's axes to the world's; subtracting it leads
  // from the body back to the gear.
  gear->SetPosition(body.Position() - Vec3(body.TransformVector(contentPosOffset), 0));
}

Vec3 OnRailManual::End(float side) const {
  // With width 8 and cornerOffset 0.5, the ends lie 3.5 units to either side of the rail's centre.
  const float reach = side * (width / 2 - cornerOffset);
  return {rail->WorldBounds().Center() + GetTransform().Right() * reach, 0};
}
