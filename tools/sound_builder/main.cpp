// Renders the clips of a recipe file as 16-bit WAV files.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "mixdown.h"

namespace {

// Lowest byte first, as WAV files want it: 300 in two bytes becomes 44, 1. A negative sample wraps
// when it becomes unsigned, and its low two bytes are then its 16-bit form, so -1 gives 255, 255.
void Append(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

// Needs at least one channel, and the others as long as the first.
std::string WavBytes(const std::vector<Samples>& channels) {
  const uint32_t frameSize = 2 * channels.size();
  const uint32_t dataSize = frameSize * channels[0].size();
  std::string bytes = "RIFF";
  // What follows this field besides the samples: 4 bytes of "WAVE", 24 of the format chunk and 8
  // to head the data.
  Append(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);  // the size of this chunk
  Append(bytes, 1, 2);   // uncompressed
  Append(bytes, channels.size(), 2);
  Append(bytes, sampleRate, 4);
  Append(bytes, sampleRate * frameSize, 4);
  Append(bytes, frameSize, 2);
  Append(bytes, 16, 2);  // bits in a sample
  bytes += "data";
  Append(bytes, dataSize, 4);
  for (size_t i = 0; i < channels[0].size(); ++i) {
    // Channels alternate sample by sample.
    for (const Samples& channel : channels) {
      // Clamped first, because a value past full scale would wrap round to the opposite sign.
      Append(bytes, std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767), 2);
    }
  }
  return bytes;
}

void Save(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream output(file, std::ios::binary);
  // Flushed before the test, since an error in the last buffered bytes would otherwise go
  // unnoticed in the destructor.
  if (!(output << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: sound_builder OUTPUT_FOLDER VOICES_FILE CLIPS_FILE\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // Both files are read in full before the first clip is written, so a mistake in either leaves
    // no half-renewed set. A repeated clip name overwrites the earlier file.
    for (const Recipe& recipe : ReadRecipes(argv[3], ReadVoices(argv[2]))) {
      Save(folder / (recipe.name + ".wav"), WavBytes(Mixdown(recipe)));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "sound_builder: {}\n", error.what());
    return 1;
  }
}
