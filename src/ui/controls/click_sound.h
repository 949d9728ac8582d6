#pragma once

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_manager_extension.h"

/// Plays a button's own clip or, where it has none, the shared click.
inline void PlayClickSound(AudioClip custom) {
  if (custom) {
    AudioManagerExtension::Play(custom, 1, 1);
  } else {
    AudioManager::PlayButtonClick();
  }
}
