/*
 * Works out the steps of a journey back and forth, and turns a wheel to match them.
 */
#include "gameplay/obstacles/shuttling.h"

#include "foundation/audio/audio_manager_extension.h"
#include "platform/core/clock.h"

namespace {
// Negative, so that travel towards the maximum turns the wheel clockwise.
constexpr float wheelDegreesPerUnit = -100;
}

void Shuttling::Describe(Fields& fields) {
  fields("speed", speed)("rigidbody", rigidbody)("changeDirAudio", changeDirAudio);
}

float Shuttling::NextStride(float position, float min, float max) {
  const float stride = speed * Clock::physicsStep;
  // With max 4 and a stride of 0.25, a position of 3.75 turns round, and that same step goes back
  // to 3.5.
  if (towardsMax ? position >= max - stride : position <= min + stride) {
    towardsMax = !towardsMax;
    AudioManagerExtension::Play(changeDirAudio);
  }
  return towardsMax ? stride : -stride;
}

void Shuttling::Roll(Transform& wheel, float stride) {
  wheel.SetLocalEulerAngles({0, 0, wheel.LocalRotation() + stride * wheelDegreesPerUnit});
}
