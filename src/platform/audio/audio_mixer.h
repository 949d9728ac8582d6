#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/data_asset.h"

class FieldValue;

/// Groups of sounds under one master level. Each level is a named parameter, in decibels.
class AudioMixer final : public DataAsset {
 public:
  /// The bottom of the scale: a level this low lets nothing through.
  static constexpr float silentDecibels = -80;

  void Describe(Fields& fields) override;

  /// Both throw `std::invalid_argument` for a parameter that the mixer does not expose.
  void SetFloat(std::string_view parameter, float decibels);
  float GetFloat(std::string_view parameter) const;

 private:
  friend class AudioMixerGroup;

  struct Level {
    void Describe(Fields& fields);

    std::string parameter;
    float decibels = 0;
    float gain = 1;
  };

  Level master;
  std::map<std::string, Level> groups;
};

/// Where a source's sound goes; by default, straight to the output. In content: "Mixer/Group".
class AudioMixerGroup {
 public:
  void Read(const FieldValue& value);

  /// The factor that the group's level and the master's make together.
  float Gain() const;

 private:
  Ref<AudioMixer> mixer;
  const AudioMixer::Level* level = nullptr;
};
