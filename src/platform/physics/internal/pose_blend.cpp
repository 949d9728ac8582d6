/*
 * Puts a transform at a pose between two noted ones, and later gives back the true one.
 * `BeginStep` and `EndStep` note the two ends, and `Show` writes the blend. `Restore` has to run
 * before the next step or `Show`, which would otherwise take the blend for a pose that the game
 * has set.
 */
#include "platform/physics/internal/pose_blend.h"

#include "platform/scene/transform.h"

void PoseBlend::BeginStep(const Transform& transform) { before = Read(transform); }

void PoseBlend::EndStep(const Transform& transform) { after = Read(transform); }

void PoseBlend::Show(Transform& transform, float fraction) {
  if (!before || *before == after) return;
  // What the game has set since the step is not on the way between the two poses.
  const Pose now = Read(transform);
  // Both ends take over a value that the game has set, so it is shown unblended and `Restore`
  // keeps it.
  if (now.position != after.position) before->position = after.position = now.position;
  if (now.rotation != after.rotation) before->rotation = after.rotation = now.rotation;

  // From 350 to 10 degrees the remainder is 20, not -340, so the blend turns the short way.
  const float turn = std::remainder(after.rotation - before->rotation, 360.f);
  Write(transform, {before->position + (after.position - before->position) * fraction,
                    before->rotation + turn * fraction});
  // Read back from the transform, because `TruePosition` and `TrueRotation` compare exactly with
  // what it returns.
  shown = Read(transform);
}

void PoseBlend::Restore(Transform& transform) {
  if (!shown) return;
  Write(transform, {TruePosition(transform), TrueRotation(transform)});
  shown.reset();
}

void PoseBlend::Stop(Transform& transform) {
  Restore(transform);
  before.reset();
}

Vec2 PoseBlend::TruePosition(const Transform& transform) const {
  const Vec2 now = transform.LocalPosition();
  return shown && now == shown->position ? after.position : now;
}

float PoseBlend::TrueRotation(const Transform& transform) const {
  const float now = transform.LocalRotation();
  return shown && now == shown->rotation ? after.rotation : now;
}

PoseBlend::Pose PoseBlend::Read(const Transform& transform) {
  return {transform.LocalPosition(), transform.LocalRotation()};
}

void PoseBlend::Write(Transform& transform, Pose pose) {
  transform.SetLocalPosition(pose.position);
  transform.SetLocalRotation(pose.rotation);
}
