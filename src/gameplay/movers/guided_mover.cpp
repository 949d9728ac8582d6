/*
 * Connects a button's pointer events to a Drag and moves the body in the physics step. Derived
 * classes decide in Loosen how the body is freed and in Guide where it may go.
 */
#include "gameplay/movers/guided_mover.h"

#include "foundation/audio/audio_manager_extension.h"
#include "gameplay/relays/collider_button.h"

void GuidedMover::Describe(Fields& fields) {
  fields("rigidbody", rigidbody)("button", button)("moveAudio", moveAudio);
}

void GuidedMover::OnFirstFrame() {
  button->onColliderDown.AddListener({this, &GuidedMover::OnPress});
  button->onColliderDrag.AddListener({this, [this] { drag.Follow(); }});
  button->onColliderUp.AddListener({this, &GuidedMover::OnRelease});
}

void GuidedMover::OnPhysicsStep() {
  if (rigidbody && drag.IsTouching()) rigidbody->MovePosition(Guide(drag.targetPosition));
}

void GuidedMover::OnPress() {
  // The drag starts from the body's position, not the handle's, so the body does not jump.
  if (!rigidbody || !drag.Begin(rigidbody->Position())) return;
  Loosen();
  AudioManagerExtension::Play(moveAudio, 1, 0.5f);
}

void GuidedMover::OnRelease() {
  // End is asked first, so that the drag finishes even without a body.
  if (!drag.End() || !rigidbody) return;
  rigidbody->SetConstraints(Constraints::freezeAll);
  rigidbody->SetType(BodyType::fixed);
}
