/*
 * Lays out a plank while editing and lets it go in play. The fitter derives the plank's centre,
 * direction and length from its first and last connected holes. The dropper checks at each physics
 * step whether any hinge still holds the plank, and if none does, changes its layer and waits for
 * it to leave the view.
 */
#include "gameplay/screws/plank_parts.h"

#include "gameplay/screws/screw_hole.h"
#include "gameplay/screws/screwed_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/project.h"

void PlankFitter::Describe(Fields& fields) {
  fields("plank", plank)("box", box)("sr", sr)("shadowSR", shadowSR);
  fields("before", before)("after", after);
}

void PlankFitter::WhileEditing() {
  const auto& holes = plank->connectedScrewHoles;
  if (holes.empty()) return;
  const Vec2 first = holes.front()->GetTransform().Position();
  const Vec2 last = holes.back()->GetTransform().Position();
  const Vec2 along = holes.size() > 1 ? DirectionOf(last - first) : GetTransform().Right();
  // Holes at x = 0 and x = 3 with 0.5 on both ends give -0.5 and 3.5, so a centre of 1.5 and a
  // length of 4.
  const Vec2 start = first - along * before, end = last + along * after;

  GetTransform().SetPosition((start + end) / 2.f);
  GetTransform().SetRight(along.x < 0 ? -along : along);  // The lit edge stays on top.
  SetLength(glm::distance(start, end));
  if (holes.size() > 1) GetComponent<RigidBody>()->SetConstraints(Constraints::freezeAll);
}

void PlankFitter::SetLength(float length) {
  // The shadow and the box grow by the sprite's difference instead of taking its length, so they
  // keep their own margins around it.
  const Vec2 growth(length - sr->Size().x, 0);
  sr->SetSize(sr->Size() + growth);
  shadowSR->SetSize(shadowSR->Size() + growth);
  box->SetSize(box->Size() + growth);
}

void PlankDropper::Describe(Fields& fields) { fields("plank", plank)("box", box); }

void PlankDropper::OnPhysicsStep() {
  if (plank->HoldingScrews() > 0) return;
  GetObject().SetLayer(Project::FindLayer("Loose").value());
  // The top of the box must be under the bottom of the view, so no part of it vanishes in sight.
  if (box->Bounds().max.y < Camera::MainView().min.y) GetObject().SetActive(false);
}
