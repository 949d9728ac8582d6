#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

class AudioStream;

/// Plays one clip at a time, never of its own accord. It stops when disabled, and waits while the
/// game is paused. With no output it plays on in silence, for as long in game time as it would
/// have.
class AudioSource final : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  void Describe(Fields& fields) override;

  /// Starts `clip` from its beginning, in place of whatever was playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }

  // These three count from the next `Play`.
  AudioClip clip;
  float pitch = 1;  ///< 2 is twice as fast and an octave up
  bool loop = false;

  // These two count at once.
  float volume = 1;  ///< linear, from 0 to 1
  AudioMixerGroup outputGroup;

 private:
  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnDisable() override;

  void StartStream();
  float Gain() const;

  std::unique_ptr<AudioStream> stream;  // made once there is an output
  bool playing = false;
  double silentEnd = 0;  // game time
};
