/*
 * Opens each sound file once and shares it: map entries never move, so the name and pointer in
 * every handle stay valid as more are added.
 */
#include "platform/audio/audio_clip.h"

#include <map>
#include <string>

#include "platform/audio/wav_file.h"
#include "platform/core/files.h"
#include "platform/core/immortal.h"

AudioClip AudioClip::Named(std::string_view name) {
  auto& files = Immortal<std::map<std::string, WavFile>>();
  const std::string key(name);
  const auto entry = files.try_emplace(key, ShareFolder() / "sounds" / (key + ".wav")).first;
  AudioClip clip;
  clip.name = entry->first;
  clip.file = &entry->second;
  return clip;
}
