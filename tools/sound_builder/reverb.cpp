#include "reverb.h"

#include <array>

// A feedback delay network: eight delay lines of unrelated lengths feed one another through a
// reflection that keeps their energy, so the echoes grow dense while each line's own loss sets how
// fast they die. The treble is lost first, as in a real room.

namespace {

constexpr std::array<size_t, 8> lineLengths{887, 1129, 1427, 1693, 2039, 2383, 2797, 3271};
constexpr float trebleKept = 0.55f;

class DelayLine {
 public:
  DelayLine(size_t length, double time)
      : ring(length), gain(Gain(-60.0 * length / sampleRate / time)) {}

  float Read() { return damped += trebleKept * (gain * ring[at] - damped); }

  void Write(float sample) {
    ring[at] = sample;
    if (++at == ring.size()) at = 0;
  }

 private:
  Samples ring;
  size_t at = 0;
  float gain;
  float damped = 0;
};

}  // namespace

void AddReverb(std::vector<Samples>& channels, double level, double time) {
  std::vector<DelayLine> lines;
  for (const size_t length : lineLengths) lines.emplace_back(length, time);
  for (Samples& channel : channels) channel.resize(channel.size() + SampleCount(time));

  const float wet = level * std::sqrt(1.0 * channels.size() / lines.size());
  std::array<float, lineLengths.size()> echoes;
  for (size_t i = 0; i < channels[0].size(); ++i) {
    float sum = 0;
    for (size_t line = 0; line < lines.size(); ++line) sum += echoes[line] = lines[line].Read();

    const float dry = (channels.front()[i] + channels.back()[i]) / 2;
    for (size_t line = 0; line < lines.size(); ++line) {
      lines[line].Write(echoes[line] - 2 * sum / lines.size() + (line % 3 ? dry : -dry));
      (line % 2 ? channels.back() : channels.front())[i] += wet * echoes[line];
    }
  }
}
