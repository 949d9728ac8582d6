/*
 * Tells tests which audio sources in the scenes are playing and how loud a wave gets; Peak ignores
 * the sign, and an empty span gives 0.
 */
#include "support/sounds.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"

std::vector<std::string> PlayingClips() {
  std::vector<std::string> names;
  for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
    if (source->IsPlaying()) names.emplace_back(source->clip.Name());
  }
  return names;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}
