/*
 * Plays one looping music source and a growing pool of sound sources, all routed through a mixer.
 * OnCreate loads the config and OnFirstFrame makes the music source, so music can be asked for
 * only after that frame. The switches are read from the preferences whenever a level is set; the
 * wanted levels stay in soundVolume and musicVolume, so that a switch turned on again brings them
 * back.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/audio/audio_manager_config.h"
#include "foundation/services.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace {

constexpr const char* soundKey = "soundOn";
constexpr const char* musicKey = "musicOn";
constexpr const char* vibrationKey = "VibrationOn";

constexpr float silent = AudioMixer::silentDecibels;

Tween Fade(Ref<AudioSource> source, float from, float to, float seconds) {
  return Tweens::Value(source, from, to, seconds, [source](float now) { source->volume = now; });
}

}  // namespace

void AudioManager::Init() {
  if (!Services::audioManager()) Scenes::CreateObject("AudioManager")->AddComponent<AudioManager>();
}

void AudioManager::OnCreate() {
  if (!Services::Admit(*this, Services::audioManager())) return;
  Services::ProvideAudioManager(this);
  config = LoadAsset<AudioManagerConfigSO>("AudioManagerConfigSO");
}

void AudioManager::OnFirstFrame() {
  musicSource = GetObject().AddComponent<AudioSource>();
  musicSource->loop = true;
  musicSource->outputGroup = config->musicGroup;
  soundVolume = config->soundDefaultVolume;
  musicVolume = config->musicDefaultVolume;
  SetSoundSettings();
}

void AudioManager::PlayMusic(MusicType music) {
  const AudioClip track = config->musics.at(music);
  if (musicSource->clip == track) return;
  // A new track starts at the default level, whatever SetMusicVolume set before.
  musicVolume = config->musicDefaultVolume;
  SetSoundSettings();
  musicSource->clip = track;
  musicSource->Play();
}

void AudioManager::CrossFadeMusic(MusicType music, float fadeDuration) {
  // A cross-fade under way is finished at once, so that the latest request decides the track.
  Tweens::Kill(musicSource, true);
  // Must come after the kill, because finishing the earlier fade can change the clip that is
  // compared here.
  if (musicSource->clip == config->musics.at(music)) return;
  // Half the time goes to each side of the change: a fadeDuration of 2 fades out for 1 second,
  // switches the track in silence, and fades in for 1 second. The id is what the kill above finds
  // the sequence by.
  Sequence()
      .Append(Fade(musicSource, 1, 0, fadeDuration / 2))
      .AppendCallback({this, [this, music] { PlayMusic(music); }})
      .Append(Fade(musicSource, 0, 1, fadeDuration / 2))
      .SetId(musicSource);
}

void AudioManager::Play(AudioClip clip, float pitch, float volume) {
  if (!clip) return;
  // The source counts as in use until a later TakeSource finds that it has stopped; nothing is
  // called back when a clip ends.
  AudioSource& source = *inUseSources.emplace_back(TakeSource());
  source.clip = clip;
  source.pitch = pitch;
  source.volume = volume;
  source.Play();
}

Ref<AudioSource> AudioManager::TakeSource() {
  // Runs from the back because erasing shifts the later elements down; those still to be visited
  // keep their index.
  for (size_t i = inUseSources.size(); i-- > 0;) {
    if (inUseSources[i]->IsPlaying()) continue;
    availableSources.push_back(inUseSources[i]);
    inUseSources.erase(inUseSources.begin() + i);
  }
  if (availableSources.empty()) {
    availableSources.push_back(GetObject().AddComponent<AudioSource>());
    availableSources.back()->outputGroup = config->soundGroup;
    // They may all fall idle at once.
    availableSources.reserve(inUseSources.size() + 1);
  }
  // Idle sources join at the back and are taken from the front, so they are reused in turn.
  const Ref<AudioSource> source = availableSources.front();
  availableSources.erase(availableSources.begin());
  return source;
}

void AudioManager::PlaySound(SoundType sound) { Play(config->predefinedSounds.at(sound)); }

void AudioManager::PlayButtonClick() {
  if (const auto service = Services::audioManager()) service->PlaySound(SoundType::buttonClick);
}

void AudioManager::Stop(AudioClip clip) {
  for (const Ref<AudioSource>& source : inUseSources) {
    // A stopped source stays in the in-use list until the next TakeSource collects it.
    if (source->clip == clip) source->Stop();
  }
}

// Before the player has chosen, sound and music read as on and vibration as off.
bool AudioManager::SoundOn() const { return Preferences::GetInt(soundKey, 1) == 1; }
bool AudioManager::MusicOn() const { return Preferences::GetInt(musicKey, 1) == 1; }
bool AudioManager::VibrationOn() const { return Preferences::GetInt(vibrationKey, 0) == 1; }

void AudioManager::SetSoundOn(bool on) { SetSwitch(soundKey, on); }
void AudioManager::SetMusicOn(bool on) { SetSwitch(musicKey, on); }
void AudioManager::SetVibrationOn(bool on) { SetSwitch(vibrationKey, on); }

void AudioManager::SetSwitch(const char* key, bool on) {
  Preferences::SetInt(key, on);
  // Writes the levels to the mixer again, which is how a switch is heard at once.
  SetSoundSettings();
}

void AudioManager::SetSoundSettings() {
  SetMusicVolume(musicVolume);
  SetSoundVolume(soundVolume);
}

void AudioManager::SetMusicVolume(float decibels) {
  musicVolume = decibels;
  // Only the mixer is silenced; musicVolume keeps the wanted level.
  config->masterMixer->SetFloat("musicvol", MusicOn() ? decibels : silent);
}

void AudioManager::SetSoundVolume(float decibels) {
  soundVolume = decibels;
  config->masterMixer->SetFloat("soundvol", SoundOn() ? decibels : silent);
}

void AudioManager::MuteAll(bool mute) {
  // Works on the master level alone, so unmuting leaves the music and sound levels as their
  // switches had set them. 0 decibels passes the mix unchanged.
  config->masterMixer->SetFloat("mastervol", mute ? silent : 0);
}

void AudioManager::Vibrate() const {
  if (VibrationOn()) Device::Vibrate();
}
