/*
 * Leads the player through moving one screw, as a coroutine that waits for one event from each of
 * two holes. Before each wait it enables only the hole that should answer and points the finger
 * there.
 */
#include "gameplay/tutorials/screw_tutorial.h"

#include "foundation/tween/tween_utils.h"
#include "foundation/utils/listeners.h"
#include "gameplay/movers/free_move_force.h"
#include "gameplay/relays/collider_button.h"
#include "gameplay/screws/screw_hole.h"
#include "platform/scene/fields.h"

void ScrewTutorial::Describe(Fields& fields) {
  fields("fingerScaleTD", fingerScaleTD)("finger", finger)("dispenserButton", dispenserButton);
  fields("screwHoleLeft", screwHoleLeft)("screwHoleMid", screwHoleMid);
  fields("screwHoleRight", screwHoleRight)("obstacle", obstacle)("tutorialStep", tutorialStep);
}

Task<> ScrewTutorial::Teach() {
  SetOthersEnabled(false);
  screwHoleLeft->SetEnabled(false);
  PointAt(*screwHoleMid);
  co_await Utils::AddListenerWait(screwHoleMid->OnScrewSelectionChanged);

  // Stops a second tap from setting the screw down again. The hole stays selected in ScrewManager,
  // so a tap on the left hole still moves its screw.
  screwHoleMid->SetEnabled(false);
  screwHoleLeft->SetEnabled(true);
  PointAt(*screwHoleLeft);
  co_await Utils::AddListenerWait(screwHoleLeft->OnScrewChanged);

  Tweens::Kill(this);
  finger->GetObject().SetActive(false);
  screwHoleMid->SetEnabled(true);
  SetOthersEnabled(true);
}

void ScrewTutorial::PointAt(const ScrewHole& hole) {
  // The earlier loop never ends by itself and would go on scaling the same finger.
  Tweens::Kill(this);
  finger->SetPosition(hole.GetTransform().Position());
  TweenUtils::DOScale(finger, fingerScaleTD).SetLoops(Tween::forever, LoopType::yoyo).SetId(this);
}

void ScrewTutorial::SetOthersEnabled(bool enabled) {
  dispenserButton->SetEnabled(enabled);
  screwHoleRight->SetEnabled(enabled);
  obstacle->SetEnabled(enabled);
}
