#pragma once

#include "gameplay/movers/drag.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/physics/rigid_body.h"

/// Lets the player drag its object's body anywhere. Held, the body stops at solid things; let go,
/// it stands static. While disabled, it ignores press, drag and release alike.
class FreeMoveForce final : public Component, public ColliderPointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// Puts the object at that x and y, where a drag then holds it until the pointer next moves it.
  void Move(Vec3 pos);
  /// Ends the drag in progress, as a release does.
  void EndDrag();

  /// Raised just before the body turns static; a listener may `Move` it.
  Event<> OnDragEnded;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnColliderDown() override;
  void OnColliderDrag() override;
  void OnColliderUp() override { EndDrag(); }

  AudioClip pressAudio, releaseAudio;

  Ref<RigidBody> rb2d;
  Drag drag;
};
