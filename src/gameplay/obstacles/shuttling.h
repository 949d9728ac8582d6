#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/physics/rigid_body.h"

/// An obstacle that travels back and forth by itself, on a wheel, for as long as the level lasts.
class Shuttling : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// Turns round within one step of the end ahead, and returns the signed way of this step.
  float NextStride(float position, float min, float max);
  static void Roll(Transform& wheel, float stride);

  bool towardsMax = true;
  Ref<RigidBody> rigidbody;

 private:
  float speed = 1;  // world units a second
  AudioClip changeDirAudio;
};
