#pragma once

#include "gameplay/movers/drag.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/rigid_body.h"

class ColliderButton;

/// A body that the player drags along a track by a handle, and that stands static once let go.
class GuidedMover : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  Ref<RigidBody> rigidbody;

 private:
  /// Gives the body the type and the constraints that it has while it is held.
  virtual void Loosen() = 0;
  /// Where the body goes when the pointer would have it at `target`.
  virtual Vec2 Guide(Vec2 target) const = 0;

  void OnFirstFrame() final;
  void OnPhysicsStep() final;
  void OnPress();
  void OnRelease();

  Ref<ColliderButton> button;
  AudioClip moveAudio;

  Drag drag;
};
