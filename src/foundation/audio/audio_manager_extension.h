#pragma once

#include "platform/audio/audio_clip.h"

/// How game code plays a sound. Each does nothing for an empty clip, or while there is no service.
namespace AudioManagerExtension {

void Play(AudioClip clip, float pitch = 1, float volume = 1);

/// At a pitch up to `pitchRange` either side of `pitch`.
void PlayRandomPitch(AudioClip clip, float pitch, float pitchRange);

/// After `delay` seconds of game time.
void PlayDelayed(AudioClip clip, float delay);

}  // namespace AudioManagerExtension
