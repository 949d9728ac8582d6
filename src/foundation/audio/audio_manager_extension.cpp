/*
 * Passes sounds on to the audio service, which is looked up at each call, so that callers need not
 * check whether it exists.
 */
#include "foundation/audio/audio_manager_extension.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/services.h"
#include "platform/core/random.h"

void AudioManagerExtension::Play(AudioClip clip, float pitch, float volume) {
  if (const auto service = Services::audioManager()) service->Play(clip, pitch, volume);
}

void AudioManagerExtension::PlayRandomPitch(AudioClip clip, float pitch, float pitchRange) {
  if (const auto service = Services::audioManager()) {
    // A pitch of 1 with a range of 0.1 gives 0.9 to 1.1.
    service->Play(clip, Random::Shared().Range(pitch - pitchRange, pitch + pitchRange));
  }
}

void AudioManagerExtension::PlayDelayed(AudioClip clip, float delay) {
  if (const auto service = Services::audioManager()) {
    // The service is looked up again when the delay is over.
    qRn_Utils::WaitAndDoUtil::WaitAndDo(service, delay, [clip] { Play(clip); });
  }
}
