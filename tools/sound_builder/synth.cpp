/*
 * Renders one note by adding up its partials and then fading the sum in and out. Sines and noise
 * bands offer the same two calls, so one template drives both; Tune has to come before Next,
 * because it sets what Next works with. The noise draws on the caller's generator, so the result
 * depends on how much was drawn from it before.
 */
#include "synth.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace {

constexpr double radiansPerHertz = 2 * std::numbers::pi / sampleRate;  // in one sample
constexpr double highestFrequency = 12000;  // partials above it only add harshness
constexpr double inaudible = 1e-4;
constexpr double vibratoRate = 4.8;  // hertz
constexpr size_t blockSize = 32;     // samples between changes of pitch

class Sine {
 public:
  // Only the step changes and the phase stays, so a gliding note bends without a jump in its wave.
  void Tune(double frequency) { step = std::polar(1.0, frequency * radiansPerHertz); }
  double Next() { return (phase *= step).imag(); }

 private:
  std::complex<double> phase = 1;
  std::complex<double> step;
};

/// White noise through two band-pass filters: one alone would leave a hiss far from its centre.
class NoiseBand {
 public:
  NoiseBand(double width, std::minstd_rand& random) : width(width), random(random) {}

  void Tune(double frequency) {
    const double angle = frequency * radiansPerHertz;
    const double alpha = std::sin(angle) * width / 2;
    feed = alpha / (1 + alpha);
    back1 = 2 * std::cos(angle) / (1 + alpha);
    back2 = (alpha - 1) / (1 + alpha);
    makeUp = 1 / std::sqrt(feed);  // as loud as a sine, however narrow the band
  }

  // Each filter keeps two values between samples. The input enters at once and again, negated, two
  // samples later, which cancels whatever hardly changes in between.
  double Next() {
    double sample = Uniform(random) * makeUp;
    for (auto& [first, second] : filters) {
      const double filtered = feed * sample + first;
      first = back1 * filtered + second;
      second = back2 * filtered - feed * sample;
      sample = filtered;
    }
    return sample;
  }

 private:
  double width;
  std::minstd_rand& random;
  double feed = 0, back1 = 0, back2 = 0, makeUp = 0;
  std::pair<double, double> filters[2];
};

// Works in octaves, so that a glide sounds even: from 440 to 880 Hz the glide is 1, and halfway
// through the note gives 440 * 2^0.5, about 622 Hz. After the note's length the glide holds its
// end through the release.
double FrequencyAt(double time, const Voice& voice, const Note& note) {
  const double glide = std::log2(note.lastFrequency / note.frequency);
  const double sway = voice.vibrato / 12 * std::sin(2 * std::numbers::pi * vibratoRate * time);
  // A player lets the vibrato in only once the note has settled.
  return note.frequency *
         std::exp2(glide * std::min(time / note.length, 1.0) + sway * SmoothRise(time / 0.6));
}

void AddPartial(auto oscillator, const Partial& partial, const Voice& voice, const Note& note,
                Samples& samples) {
  // The decibels lost in one sample, as a factor. A decay of 0.5 seconds spreads 60 dB over 22050
  // samples.
  const double fall = partial.decay > 0 ? Gain(-60 / (partial.decay * sampleRate)) : 1;
  const bool isSteady = voice.vibrato == 0 && note.frequency == note.lastFrequency;
  double level = partial.level;
  // A partial that starts at level 1 stops at 1e-4, which is 80 dB down and so a third later than
  // its decay time.
  for (size_t i = 0; i < samples.size() && level > inaudible; ++i, level *= fall) {
    if (i == 0 || (!isSteady && i % blockSize == 0)) {
      oscillator.Tune(partial.ratio * FrequencyAt(1.0 * i / sampleRate, voice, note));
    }
    samples[i] += level * oscillator.Next();
  }
}

}  // namespace

// The standard fixes the numbers of this engine but not how its distributions use them, so the
// scaling is done by hand.
double Uniform(std::minstd_rand& random) { return 2.0 * random() / std::minstd_rand::max() - 1; }

Samples RenderNote(const Voice& voice, const Note& note, std::minstd_rand& random) {
  Samples samples(SampleCount(note.length + voice.release));
  for (const Partial& partial : voice.partials) {
    // The higher end of a glide decides, or a partial could pass the limit on its way.
    if (partial.ratio * std::max(note.frequency, note.lastFrequency) > highestFrequency) continue;
    if (partial.width > 0) {
      AddPartial(NoiseBand(partial.width, random), partial, voice, note, samples);
    } else {
      AddPartial(Sine(), partial, voice, note, samples);
    }
  }
  const double attackStep = 1 / (voice.attack * sampleRate);
  const double releaseStep = 1 / (voice.release * sampleRate);
  // The release counts back from the last sample, so it needs no knowledge of where the note
  // ended. In a note shorter than its attack both fades overlap and multiply.
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *=
        note.level * SmoothRise(i * attackStep) * SmoothRise((samples.size() - i) * releaseStep);
  }
  return samples;
}
