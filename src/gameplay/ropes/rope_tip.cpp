/*
 * Decides where a rope tip goes when its drag ends. Trigger callbacks remember an uncovered hole
 * that the tip touches; at the release the tip plugs into it if it is empty, or else springs back
 * to the hole it came from. The tip's holeIn and the hole's tipIn mirror each other and must
 * change together.
 */
#include "gameplay/ropes/rope_tip.h"

#include "foundation/audio/audio_manager_extension.h"
#include "foundation/utils/collections.h"
#include "gameplay/movers/free_move_force.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/scene/project.h"

namespace {

constexpr float coverRadius = 0.5f;

Vec2 PlaceOf(const RopeHole& hole) { return hole.GetTransform().Position(); }

}  // namespace

void RopeHole::Describe(Fields& fields) { fields("tipIn", tipIn); }

void RopeTip::Describe(Fields& fields) {
  fields("holeIn", holeIn)("mover", mover)("linkAudios", linkAudios)("unlinkAudio", unlinkAudio);
}

// Only obstacles count here. A hole taken by another tip is still valid, and is turned down at the
// release.
bool RopeTip::IsHoleValid(const RopeHole& hole) {
  const auto covers = Project::LayerMask("Obstacle") | Project::LayerMask("ScrewedObstacle");
  return Physics::OverlapCircle(PlaceOf(hole), coverRadius, covers).empty();
}

void RopeTip::OnFirstFrame() {
  if (holeIn) GetTransform().SetPosition(PlaceOf(*holeIn));
  mover->OnDragEnded.AddListener({this, &RopeTip::OnDragEnded});
}

void RopeTip::OnTriggerEnter(Collider& other) {
  const Ref<RopeHole> hole = other.GetComponent<RopeHole>();
  if (hole && IsHoleValid(*hole)) holeTouching = hole;
}

// A hole is forgotten even if it has been covered meanwhile, or a release anywhere would find it.
void RopeTip::OnTriggerExit(Collider& other) {
  // Leaving some other hole changes nothing, as when the tip has already entered the next one.
  if (other.GetComponent<RopeHole>() == holeTouching) holeTouching = {};
}

void RopeTip::OnDragEnded() {
  if (holeTouching && !holeTouching->tipIn) {
    PlugIn();
  } else {
    SpringBack();
  }
}

void RopeTip::SpringBack() {
  mover->Move(holeIn->GetTransform().Position());
  AudioManagerExtension::Play(unlinkAudio);
}

void RopeTip::PlugIn() {
  // Done while holeIn still names the old hole, which would otherwise stay taken.
  holeIn->tipIn = {};
  holeTouching->tipIn = this;
  holeIn = holeTouching;
  mover->Move(holeIn->GetTransform().Position());
  // Raised once both sides of the link are set, so listeners see the finished change.
  OnHoleChanged.Raise(holeIn);
  AudioManagerExtension::Play(Utils::GetRandom(linkAudios));
}

void RopeSnapperEditor::WhileEditing() {
  const Ref<RopeTip> tip = GetComponent<RopeTip>();
  if (!tip || !tip->holeIn) return;
  GetTransform().SetPosition(PlaceOf(*tip->holeIn));
  // The hole's side of the link is filled in from the tip's, so setting holeIn is enough.
  tip->holeIn->tipIn = tip;
}
