/*
 * Keeps levels in decibels with the matching linear gain beside them, so that the power is worked
 * out on a change and not each time a source asks for its gain.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/scene/fields.h"

namespace {

// Generic so that it serves both the const getter and the setter. The master is tried first.
auto& FindLevel(auto& master, auto& groups, std::string_view parameter) {
  if (master.parameter == parameter) return master;
  for (auto& [name, level] : groups) {
    if (level.parameter == parameter) return level;
  }
  throw std::invalid_argument("the mixer has no parameter " + std::string(parameter));
}

}  // namespace

void AudioMixer::Describe(Fields& fields) { fields("master", master)("groups", groups); }

void AudioMixer::Level::Describe(Fields& fields) { fields("parameter", parameter); }

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  Level& level = FindLevel(master, groups, parameter);
  level.decibels = decibels;
  // -20 decibels gives a gain of 0.1; -80 or less gives exactly 0.
  level.gain = decibels > silentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
  return FindLevel(master, groups, parameter).decibels;
}

void AudioMixerGroup::Read(const FieldValue& value) {
  const std::string& path = value.Text();
  // Without a slash, the whole text serves as both the mixer's name and the group's.
  const size_t slash = path.find('/');
  const std::string group = path.substr(slash + 1);
  mixer = LoadAsset<AudioMixer>(path.substr(0, slash));
  if (!mixer || !mixer->groups.contains(group)) value.Reject("a mixer's group, as \"Mixer/Group\"");
  // The pointer sees later changes made through `SetFloat`, as map entries stay in place.
  level = &mixer->groups.at(group);
}

float AudioMixerGroup::Gain() const { return mixer ? mixer->master.gain * level->gain : 1; }
