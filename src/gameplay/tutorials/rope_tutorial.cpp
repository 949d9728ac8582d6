/*
 * Disables the dispenser and the right tip while a finger loops a drag, then enables both when the
 * left tip reports the target hole.
 */
#include "gameplay/tutorials/rope_tutorial.h"

#include "gameplay/dispensers/dispenser.h"
#include "gameplay/movers/free_move_force.h"
#include "gameplay/ropes/rope_tip.h"
#include "gameplay/tutorials/gestures.h"
#include "platform/scene/fields.h"

void RopeTutorial::Describe(Fields& fields) {
  fields("scaleUpTD", scaleUpTD)("scaleDownTD", scaleDownTD)("moveTD", moveTD);
  fields("finger", finger)("pos1", pos1)("pos2", pos2)("dispenser", dispenser);
  fields("tipRight", tipRight)("tipLeft", tipLeft)("targetHole", targetHole);
}

void RopeTutorial::OnFirstFrame() {
  tipLeft->OnHoleChanged.AddListener({this, &RopeTutorial::OnHoleChanged});
  moveTD.valueV3Start = pos1->Position();
  // Both ends are read once, before Drag uses them, so moving the markers later has no effect.
  moveTD.valueV3 = pos2->Position();
  dispenser->SetEnabled(false);
  tipRight->SetEnabled(false);
  Gestures::Drag(finger, scaleUpTD, moveTD, scaleDownTD).SetId(this);
}

void RopeTutorial::OnHoleChanged(Ref<RopeHole> hole) {
  // Plugging into another hole leaves the lesson running.
  if (hole != targetHole) return;
  dispenser->SetEnabled(true);
  tipRight->SetEnabled(true);
  finger->GetObject().SetActive(false);
  // Hiding the finger does not end its endless gesture.
  Tweens::Kill(this);
}
