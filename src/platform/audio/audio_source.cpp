/*
 * `Play` notes when the clip would end in game time and starts a stream if the output is open.
 * From then on `OnLateFrame` keeps the source going: with a stream it refills the buffers and asks
 * whether sound is left, without one it watches the clock.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_stream.h"
#include "platform/audio/wav_file.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace {

constexpr float lowestPitch = 0.01f;  // at 0 a clip would never end

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip)("pitch", pitch)("loop", loop)("volume", volume)("outputGroup", outputGroup);
}

void AudioSource::Play() {
  // Comes before the checks, so a refused `Play` still silences the previous clip.
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  playing = true;
  pitch = std::max(lowestPitch, pitch);
  // A clip of 3 seconds at pitch 2 ends after 1.5.
  silentEnd = Clock::GameTime() + clip.File().seconds() / pitch;
  StartStream();
}

void AudioSource::Stop() {
  playing = false;
  if (stream) stream->Stop();
}

void AudioSource::OnLateFrame() {
  if (!playing) return;
  if (stream) {
    stream->SetGain(Gain());
    stream->Refill();
    // Asked after the refill, which is what notices the end. A stream that got no voice also ends
    // here.
    playing = stream->IsPlaying();
  } else if (!loop) {
    // A clip that began in silence stays silent to its end, even if the output opens meanwhile.
    playing = Clock::GameTime() < silentEnd;
  } else if (clip) {
    StartStream();  // music asked for while the output was still opening comes in when it can
  }
}

void AudioSource::OnPause(bool paused) {
  if (stream) stream->SetPaused(paused);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::StartStream() {
  if (!AudioOutput::IsOpen()) return;
  if (!stream) stream = std::make_unique<AudioStream>();
  stream->SetGain(Gain());
  stream->Play(clip.File(), pitch, loop);
}

float AudioSource::Gain() const { return std::clamp(volume, 0.0f, 1.0f) * outputGroup.Gain(); }
