/*
 * Keeps the parts of a rope in line with its two tips. RopeBody stretches the band between them in
 * the frame step; in the late frame the tips turn to each other, and the shadow and the collider
 * take their size from the band.
 */
#include "gameplay/ropes/rope.h"

#include "gameplay/ropes/rope_tip.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

void Rope::Describe(Fields& fields) {
  fields("hole1", hole1)("hole2", hole2)("tip1", tip1)("tip2", tip2);
}

void Rope::SnapTips() {
  // A tip without a hole stays where it is.
  if (hole1) tip1->GetTransform().SetPosition(Vec2(hole1->GetTransform().Position()));
  if (hole2) tip2->GetTransform().SetPosition(Vec2(hole2->GetTransform().Position()));
}

void Rope::OnLateFrame() {
  const Vec2 span = tip2->GetTransform().Position() - tip1->GetTransform().Position();
  // With tips at (0, 0) and (3, 4), the first faces along (3, 4) and the second along (-3, -4).
  tip1->GetTransform().SetRight(span);
  tip2->GetTransform().SetRight(-span);
}

void RopeBody::Describe(Fields& fields) { fields("tip1", tip1)("tip2", tip2)("body", body); }

void RopeBody::OnFrame() {
  const Vec3 span = tip2->Position() - tip1->Position();
  Transform& band = body->GetTransform();
  // The depth comes from this object, so the tip's own z does not move the band forward or back.
  band.SetPosition(Vec3(Vec2(tip1->Position()), GetTransform().Position().z));
  body->SetSize({glm::length(span), body->Size().y});
  band.SetRight(span);
}

void RopeBodySHadow::Describe(Fields& fields) {
  fields("sr", sr)("bodySR", bodySR)("offset", offset);
}

void RopeBodySHadow::OnLateFrame() {
  sr->SetSize(bodySR->Size());
  GetTransform().SetPosition(bodySR->GetTransform().Position() + Vec3(offset, 0));
}

void RopeBodyCollider::Describe(Fields& fields) { fields("bodySR", bodySR)("box", box); }

void RopeBodyCollider::OnLateFrame() {
  const float length = bodySR->Size().x;
  const float thickness = box->Size().y;
  // A band 4 long and a box 0.5 thick give a box 4.5 long, centred 2 along the band, so 0.25
  // reaches past each tip.
  box->SetSize({length + thickness, thickness});
  box->SetOffset({length / 2, 0});
}
