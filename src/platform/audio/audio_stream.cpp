/*
 * Plays a file through a queue of four small buffers. `Play` fills them all, and `Refill` must
 * then be called regularly to swap heard buffers for the next samples. `file` doubles as the sign
 * that the voice is playing: it is cleared by `Stop`, or by `Refill` once the queue is empty.
 */
#include "platform/audio/audio_stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

#include "platform/audio/wav_file.h"

namespace {

constexpr size_t samplesPerBuffer = 32768;  // a third of a second in stereo

}  // namespace

AudioStream::AudioStream() {
  alGenSources(1, &source);
  // Together they hold about 1.5 seconds of 44.1 kHz stereo at pitch 1, which is the longest gap
  // between refills that goes unheard.
  alGenBuffers(buffers.size(), buffers.data());
  // Stereo goes straight to the two speakers, not through a model of the listener's head.
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

AudioStream::~AudioStream() {
  // The source goes first, because OpenAL refuses to delete buffers that are still attached to
  // one.
  alDeleteSources(1, &source);
  alDeleteBuffers(buffers.size(), buffers.data());
}

void AudioStream::Play(const WavFile& wav, float pitch, bool loop) {
  Stop();
  // `file` is still null here, so a stream without a voice reports that it is not playing.
  if (!source) return;
  file = &wav;
  nextSample = 0;
  loops = loop;
  for (const unsigned buffer : buffers) Queue(buffer);
  alSourcef(source, AL_PITCH, pitch);
  alSourcePlay(source);
}

void AudioStream::Stop() {
  alSourceStop(source);
  // Detaching empties the whole queue, which frees all four buffers for the next `Play`.
  alSourcei(source, AL_BUFFER, AL_NONE);
  file = nullptr;
}

void AudioStream::SetPaused(bool paused) {
  if (paused) {
    alSourcePause(source);
  } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(source);
  }
}

void AudioStream::SetGain(float value) {
  if (std::exchange(gain, value) != value) alSourcef(source, AL_GAIN, value);
}

void AudioStream::Refill() {
  if (!file) return;
  // Asked first: a voice that runs dry during the refill would otherwise replay stale buffers.
  const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
  for (int heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
    unsigned buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    Queue(buffer);
  }
  if (!ranDry) return;
  // New samples were queued after the voice stopped, so it has to be started again; an empty queue
  // means the file is finished.
  if (Query(AL_BUFFERS_QUEUED) > 0) {
    alSourcePlay(source);
  } else {
    file = nullptr;
  }
}

void AudioStream::Queue(unsigned buffer) {
  // One scratch array serves all voices, as `alBufferData` copies the samples out.
  static std::array<int16_t, samplesPerBuffer> samples;
  // A loop wraps between buffers: the last one before the end may be short, and the next begins at
  // sample 0.
  if (loops && nextSample == file->sampleCount()) nextSample = 0;
  const size_t count = file->Read(nextSample, samples);
  // At the end the buffer is left out of the queue, which so drains until `Refill` finds it empty.
  if (count == 0) return;
  nextSample += count;
  alBufferData(buffer, file->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               samples.data(), count * sizeof(int16_t), file->rate());
  alSourceQueueBuffers(source, 1, &buffer);
}

int AudioStream::Query(int property) const {
  int value = 0;
  alGetSourcei(source, property, &value);
  return value;
}
