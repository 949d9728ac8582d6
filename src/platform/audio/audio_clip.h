#pragma once

#include <string_view>

class WavFile;

/// A sound by name: a small handle, empty by default. Its samples are read only as it plays.
class AudioClip {
 public:
  /// One of the clips listed in content/sound/README.md. Throws for any other name.
  static AudioClip Named(std::string_view name);

  explicit operator bool() const { return file != nullptr; }
  bool operator==(const AudioClip& other) const { return file == other.file; }

  /// Empty for no clip.
  std::string_view Name() const { return name; }
  /// Not for an empty clip.
  const WavFile& File() const { return *file; }

 private:
  std::string_view name;
  const WavFile* file = nullptr;
};
