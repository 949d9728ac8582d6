#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioManagerConfigSO;
class AudioSource;

/// Plays the music and any number of overlapping sounds, and keeps the player's switches.
/// Game code plays its sounds through `AudioManagerExtension`.
class AudioManager final : public Component {
 public:
  enum class MusicType { gameplay1, gameplay2 };
  enum class SoundType { buttonClick };

  /// The start hook: makes the service, unless there is one.
  static void Init();

  /// Starts the track from its beginning, unless it is the one playing.
  void PlayMusic(MusicType music);
  /// The same, fading out and in again over `fadeDuration` seconds in all.
  void CrossFadeMusic(MusicType music, float fadeDuration);

  /// Plays a clip once; nothing for an empty one.
  void Play(AudioClip clip, float pitch = 1, float volume = 1);
  void PlaySound(SoundType sound);
  /// Does nothing while there is no service.
  static void PlayButtonClick();
  /// Stops every sound that is playing this clip.
  void Stop(AudioClip clip);

  // The switches live in the preference store, and take effect at once.
  bool SoundOn() const;
  bool MusicOn() const;
  bool VibrationOn() const;
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void SetVibrationOn(bool on);

  /// Sets the mixer's groups to their levels, or to silence where their switch is off.
  void SetSoundSettings();
  void SetMusicVolume(float decibels);
  void SetSoundVolume(float decibels);
  void MuteAll(bool mute);

  /// Vibrates the device if the switch is on.
  void Vibrate() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void SetSwitch(const char* key, bool on);
  Ref<AudioSource> TakeSource();

  Ref<AudioManagerConfigSO> config;
  Ref<AudioSource> musicSource;
  float soundVolume = 0;  // decibels
  float musicVolume = 0;  // decibels
  std::vector<Ref<AudioSource>> inUseSources;
  std::vector<Ref<AudioSource>> availableSources;  // a queue
};
