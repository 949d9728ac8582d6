/*
 * Holds the data that AudioManager loads when it is created: the mixer with its two groups, the
 * starting levels, and the clips by enum value.
 */
#pragma once

#include <map>

#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/fields.h"

// The names stand in the order in which the enums declare their values; a new value needs its name
// at the same place.
constexpr auto EnumNames(AudioManager::SoundType) { return Names("buttonClick"); }
constexpr auto EnumNames(AudioManager::MusicType) { return Names("gameplay1", "gameplay2"); }

using SoundType_AudioClip_Dict = std::map<AudioManager::SoundType, AudioClip>;
using MusicType_AudioClip_Dict = std::map<AudioManager::MusicType, AudioClip>;

/// The audio service's mixer, levels and clips.
class AudioManagerConfigSO final : public DataAsset {
 public:
  void Describe(Fields& fields) override {
    fields("masterMixer", masterMixer)("musicGroup", musicGroup)("soundGroup", soundGroup);
    fields("soundDefaultVolume", soundDefaultVolume)("musicDefaultVolume", musicDefaultVolume);
    fields("predefinedSounds", predefinedSounds)("musics", musics);
  }

  Ref<AudioMixer> masterMixer;
  AudioMixerGroup musicGroup;
  AudioMixerGroup soundGroup;
  float soundDefaultVolume = -5;  // decibels
  float musicDefaultVolume = 0;   // decibels
  // AudioManager reads both maps with at(), which throws for a missing key, so each value that is
  // played needs an entry.
  SoundType_AudioClip_Dict predefinedSounds;
  MusicType_AudioClip_Dict musics;
};
