#pragma once

#include <array>
#include <cstddef>

class WavFile;

/// One voice of the open output. It reads its file a second or so ahead of what is heard, so a
/// long piece of music costs no more memory or loading time than a click.
class AudioStream {
 public:
  AudioStream();
  AudioStream(const AudioStream&) = delete;
  ~AudioStream();

  void Play(const WavFile& wav, float pitch, bool loop);
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const { return file != nullptr; }

  void SetGain(float value);

  /// Replaces what has been heard with what comes next, and notices the end.
  void Refill();

 private:
  void Queue(unsigned buffer);
  int Query(int property) const;

  unsigned source = 0;  // 0 when the output had no voice left
  std::array<unsigned, 4> buffers{};
  const WavFile* file = nullptr;
  size_t nextSample = 0;
  bool loops = false;
  float gain = 1;
};
