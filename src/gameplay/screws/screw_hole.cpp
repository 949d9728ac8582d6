/*
 * Runs one hole and the screw in it. A tap goes to ScrewManager, which answers by calling the
 * methods here on the tapped hole or on the selected one. These animate the screw and raise
 * events, through which planks switch their hinges and a tutorial can follow the player.
 */
#include "gameplay/screws/screw_hole.h"

#include "foundation/audio/audio_manager_extension.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/screws/screw_manager.h"
#include "gameplay/screws/screwed_obstacle.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

namespace {

constexpr int sensorLayer = 7, screwLayer = 14;
// Clears bits 7 and 14 and leaves the rest set, so colliders on those two layers never count as
// covering a hole.
constexpr std::uint32_t coveringLayers = ~(1u << sensorLayer | 1u << screwLayer);

}  // namespace

void ScrewHole::Describe(Fields& fields) {
  fields("hasScrew", hasScrew)("screwCollider", screwCollider)("notch", notch)("notchSR", notchSR);
  fields("rb", rb)("screw", screw)("holeCollider2d", holeCollider2d);
  fields("screwUpTD", screwUpTD)("screwDownTD", screwDownTD);
  fields("notchOpenTD", notchOpenTD)("notchCloseTD", notchCloseTD);
  fields("removeAudio", removeAudio)("tightenAudio", tightenAudio);
}

void ScrewHole::Select() {
  TurnScrew(true);
  OnScrewSelectionChanged.Raise(true);
  AudioManagerExtension::Play(removeAudio);
}

void ScrewHole::Unselect() {
  TurnScrew(false);
  OnScrewSelectionChanged.Raise(false);
  AudioManagerExtension::Play(tightenAudio);
}

void ScrewHole::HideScrew() {
  screw->GetObject().SetActive(false);
  screwCollider->SetEnabled(false);
  OnScrewChanged.Raise(false);
  hasScrew = false;
}

void ScrewHole::ShowScrew() {
  screwCollider->SetEnabled(true);
  screw->GetObject().SetActive(true);
  // HideScrew does not lower the screw, so one that left this hole while lifted is still up when
  // it is shown again.
  TurnScrew(false);
  OnScrewChanged.Raise(true);
  hasScrew = true;
  AudioManagerExtension::Play(tightenAudio);
}

bool ScrewHole::IsScrewHoleClickable() const {
  const float radius = holeCollider2d->Radius();
  const Vec2 place = GetTransform().Position();
  for (const Collider* cover : Physics::OverlapCircle(place, radius, coveringLayers)) {
    // Colliders on the hole's own body overlap it too and must not block it.
    if (cover->AttachedBody() == rb) continue;
    Log::Info(cover->GetObject().Name());
    const Ref<ScrewedObstacle> plank = cover->GetComponent<ScrewedObstacle>();
    // A cover without a ScrewedObstacle blocks the hole.
    return plank && plank->IsNotBlockingHole(*this, radius);
  }
  return true;
}

void ScrewHole::OnColliderTap() {
  // Needs a ScrewManager in the scene, since the instance is used without a check.
  if (IsEnabled()) ScrewManager::instance->ScrewClicked(this);
}

void ScrewHole::TurnScrew(bool lifted) {
  // Both tweens below carry this id, so a quick second tap stops the earlier pair before it can
  // pull against the new one.
  Tweens::Kill(this);
  TweenUtils::DOLocalMoveY(screw, lifted ? screwUpTD : screwDownTD).SetId(this);
  notchSR->SetFlipY(lifted);
  const TweenDataFloat& turn = lifted ? notchOpenTD : notchCloseTD;
  TweenUtils::DOLocalRotateZ(notch, turn, RotateMode::localAxisAdd).SetId(this);
}

void ScrewShank::Describe(Fields& fields) { fields("screw", screw)("sr", sr)("depth", depth); }

// The height follows the lifted screw: at a local y of 0.5 with a depth of 0.2, it is 0.7.
void ScrewShank::OnLateFrame() { sr->SetSize({sr->Size().x, screw->LocalPosition().y + depth}); }
