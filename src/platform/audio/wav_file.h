#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

/// An open WAV file as the sound builder writes them: 16-bit, mono or stereo, with a plain header.
class WavFile {
 public:
  /// Throws `std::runtime_error` for a file that is missing, cut short or of another kind.
  explicit WavFile(const std::filesystem::path& path);

  int channels() const { return channelCount; }
  int rate() const { return framesPerSecond; }

  /// The samples of all channels together.
  size_t sampleCount() const { return samples; }
  double seconds() const { return 1.0 * samples / channelCount / framesPerSecond; }

  /// Reads interleaved samples, from the `first` on, and returns how many there were.
  size_t Read(size_t first, std::span<int16_t> into) const;

 private:
  mutable std::ifstream input;
  int channelCount = 0;
  int framesPerSecond = 0;
  size_t samples = 0;
};
