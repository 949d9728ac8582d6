/*
 * Checks a file's header once on opening, then reads samples straight from disk on request. Each
 * read seeks first, so voices that share a file do not disturb one another's place.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

// Laid out as in the file: every field falls on its natural alignment, so there is no padding.
struct Header {
  char riff[4];
  uint32_t riffSize;
  char waveFormat[8];
  uint32_t formatSize;
  uint16_t encoding;
  uint16_t channels;
  int32_t rate;
  uint32_t bytesPerSecond;
  uint16_t frameSize;
  uint16_t bits;
  char data[4];
  uint32_t dataSize;
};
static_assert(sizeof(Header) == 44);

// The "data" tag must lie at byte 36, so a file with other chunks before it is refused. The data
// must also be whole frames, in stereo a multiple of 4 bytes.
bool IsPlayable(const Header& header) {
  return std::string_view(header.riff, 4) == "RIFF" &&
         std::string_view(header.waveFormat, 8) == "WAVEfmt " &&
         std::string_view(header.data, 4) == "data" && header.encoding == 1 && header.bits == 16 &&
         (header.channels == 1 || header.channels == 2) && header.rate > 0 && header.dataSize > 0 &&
         header.dataSize % (header.channels * sizeof(int16_t)) == 0;
}

}  // namespace

WavFile::WavFile(const std::filesystem::path& path) {
  // Has to come before `open` to take effect.
  input.rdbuf()->pubsetbuf(nullptr, 0);  // every read is large and follows a seek
  input.open(path, std::ios::binary);
  if (!input) throw std::runtime_error("there is no clip " + path.string());
  Header header{};
  input.read(reinterpret_cast<char*>(&header), sizeof header);
  // A file may be longer than its header says; what follows the samples is ignored.
  if (!input || !IsPlayable(header) ||
      std::filesystem::file_size(path) < sizeof header + header.dataSize) {
    throw std::runtime_error(path.string() + " is not a whole 16-bit WAV file");
  }
  channelCount = header.channels;
  framesPerSecond = header.rate;
  samples = header.dataSize / sizeof(int16_t);
}

size_t WavFile::Read(size_t first, std::span<int16_t> into) const {
  // The inner `min` keeps the subtraction from wrapping below zero: of 100 samples, a read of 32
  // from 90 on gets 10, and one from 120 on gets none.
  const size_t wanted = std::min(into.size(), samples - std::min(first, samples));
  // A failed read leaves flags that would make the seek fail too.
  input.clear();
  input.seekg(sizeof(Header) + first * sizeof(int16_t));
  input.read(reinterpret_cast<char*>(into.data()), wanted * sizeof(int16_t));
  return input.gcount() / sizeof(int16_t);
}
