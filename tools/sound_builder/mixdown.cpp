/*
 * Turns one recipe into finished samples. Each note is rendered and added to the channels, reverb
 * goes over the sum, and a loop then has its overhang folded back before the level is set. The
 * order matters: folding adds samples together and can raise the peak, and the tail of a single
 * sound is trimmed against a fixed level, which means something only once the peak is known.
 */
#include "mixdown.h"

#include <algorithm>
#include <numbers>

#include "reverb.h"
#include "synth.h"

namespace {

void AddInto(Samples& mix, size_t start, const Samples& samples, float gain) {
  // Only ever grows, so a short note does not cut off a longer one added before it.
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += gain * samples[i];
}

void AddTrack(std::vector<Samples>& channels, const Track& track, std::minstd_rand& random) {
  // A pan from -1 to 1 becomes an angle from 0 to a quarter turn. The squares of the two shares
  // add up to 1, so a sound keeps its power as it moves; in the middle both are about 0.71.
  const double angle = (track.pan + 1) * std::numbers::pi / 4;
  const double shares[] = {std::cos(angle), std::sin(angle)};
  for (const Note& note : track.notes) {
    // Drawn before the note is rendered from the same generator, so swapping the two would change
    // the sound.
    const double level = track.level * (1 + track.loose * Uniform(random));
    const Samples samples = RenderNote(track.voice, note, random);
    for (size_t side = 0; side < channels.size(); ++side) {
      AddInto(channels[side], SampleCount(note.start), samples, level * shares[side]);
    }
  }
}

/// Whatever rings on past the end sounds over the beginning, as it would on the next time round.
void FoldIntoLoop(Samples& samples, size_t length) {
  // With a length of 100, sample 250 lands on 50, so a tail longer than the loop wraps more than
  // once.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Normalise(std::vector<Samples>& channels, double peakDecibels) {
  float peak = 0;
  for (const Samples& channel : channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  if (peak == 0) throw std::runtime_error("the clip is silent");
  // One gain for all channels keeps the balance between them.
  const float gain = Gain(peakDecibels) / peak;
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

/// Drops the tail that nobody would hear, and fades what is left to nothing.
void TrimTail(Samples& samples) {
  const float faint = Gain(-58);
  while (samples.size() > 1 && std::abs(samples.back()) < faint) samples.pop_back();
  const size_t fade = samples.size() / 5;
  // Counts from the end: of 1000 samples the last 200 fade, the very last one the most. Under five
  // samples the fade is empty and nothing is divided by zero.
  for (size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= SmoothRise(1.0 * i / fade);
}

}  // namespace

std::vector<Samples> Mixdown(const Recipe& recipe) {
  const bool loops = recipe.loopLength > 0;
  std::vector<Samples> channels(loops ? 2 : 1);
  // Starts from the same default seed for each clip, so a clip does not depend on those mixed
  // before it.
  std::minstd_rand random;
  for (const Track& track : recipe.tracks) AddTrack(channels, track, random);
  if (recipe.reverb > 0) AddReverb(channels, recipe.reverb, recipe.reverbTime);
  if (loops) {
    for (Samples& channel : channels) FoldIntoLoop(channel, SampleCount(recipe.loopLength));
  }
  Normalise(channels, recipe.peak);
  if (!loops) TrimTail(channels[0]);
  return channels;
}
