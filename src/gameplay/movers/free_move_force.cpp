/*
 * Drives a rigid body from a Drag. A press frees the body, pointer moves only change the target,
 * and the physics step carries the body there until the release freezes it.
 */
#include "gameplay/movers/free_move_force.h"

#include "foundation/audio/audio_manager_extension.h"
#include "platform/core/log.h"

void FreeMoveForce::Describe(Fields& fields) {
  fields("pressAudio", pressAudio)("releaseAudio", releaseAudio);
}

void FreeMoveForce::Move(Vec3 pos) {
  // The target changes too, or the next physics step of a held drag would pull the body back.
  drag.targetPosition = pos;
  if (rb2d) {
    rb2d->SetPosition(drag.targetPosition);
  } else {
    GetTransform().SetPosition(drag.targetPosition);
  }
}

void FreeMoveForce::EndDrag() {
  if (!IsEnabled() || !drag.End()) return;
  rb2d->SetConstraints(Constraints::freezeAll);
  // The drag is already over here, so no physics step pulls the body away from where a listener
  // puts it.
  OnDragEnded.Raise();
  rb2d->SetType(BodyType::fixed);
  AudioManagerExtension::Play(releaseAudio);
}

void FreeMoveForce::OnFirstFrame() {
  rb2d = GetComponent<RigidBody>();
  if (!rb2d) Log::Error(Path() + ": FreeMoveForce requires a 2D rigid body");
}

void FreeMoveForce::OnPhysicsStep() {
  if (drag.IsTouching()) rb2d->MovePosition(drag.targetPosition);
}

void FreeMoveForce::OnColliderDown() {
  // Begin comes last because it starts the drag: without a body none may start, as OnPhysicsStep
  // and EndDrag then use rb2d unchecked.
  if (!IsEnabled() || !rb2d || !drag.Begin(GetTransform().Position())) return;
  rb2d->SetConstraints(Constraints::freezeRotation);
  rb2d->SetType(BodyType::dynamic);
  AudioManagerExtension::Play(pressAudio);
}

void FreeMoveForce::OnColliderDrag() {
  if (IsEnabled()) drag.Follow();
}
