/*
 * Drives the audio service as the game would and judges it by two kinds of evidence: the peak of
 * the rendered loopback output, or the names of the clips that sources are playing. Tests that
 * measure loudness open the loopback before they start the service. The fixture keeps preferences
 * in the test's own folder, so a stored switch has to be in place before the service starts.
 */
#include "foundation/audio/audio_manager.h"

#include "foundation/audio/audio_manager_extension.h"
#include "foundation/services.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "support/engine_test.h"
#include "support/scope_guard.h"
#include "support/sounds.h"

namespace {

using enum AudioManager::MusicType;
using testing::ElementsAre;
using testing::IsEmpty;

class AudioService : public EngineTest {
 protected:
  AudioService() { Preferences::Open(folder.Path()); }

  static AudioManager& Start() {
    AudioManager::Init();
    RunFrames();
    return *Services::audioManager();
  }

  /// The peak of the real output, once a change of level has had its moment to settle.
  static float Heard() {
    RunFrames();
    AudioOutput::Render(0.05);
    return Peak(AudioOutput::Render(0.2));
  }

  // No frames run and nothing is thrown away first, unlike in Heard, so the start of the short
  // click falls inside the 0.2 seconds that are measured.
  static float HeardOfAClick() {
    AudioManager::PlayButtonClick();
    return Peak(AudioOutput::Render(0.2));
  }
};

TEST_F(AudioService, EachSwitchSilencesItsOwnPartOfTheRealOutput) {
  AudioOutput::OpenLoopback();
  AudioManager& audio = Start();
  AudioManagerExtension::Play(AudioClip::Named("win"));
  // With music off, whatever is heard next can only be the clip, which shows that this switch
  // leaves sounds alone.
  audio.SetMusicOn(false);
  EXPECT_GT(Heard(), 0.05);
  audio.SetSoundOn(false);
  EXPECT_EQ(Heard(), 0) << "a sound that was already playing";
  EXPECT_EQ(HeardOfAClick(), 0);

  // The track is requested while music is off. Switching music on must then make it audible
  // without a second request.
  audio.PlayMusic(gameplay1);
  EXPECT_EQ(Heard(), 0);
  audio.SetMusicOn(true);
  EXPECT_GT(Heard(), 0.02);

  audio.SetSoundOn(true);
  audio.MuteAll(true);
  EXPECT_EQ(Heard(), 0);
  audio.MuteAll(false);
  EXPECT_GT(Heard(), 0.02);
}

TEST_F(AudioService, AStoredSwitchHoldsFromTheStartAndLevelsAreDecibels) {
  // The fixture has already opened this folder, so the file only counts once the preferences are
  // opened again, and that must come before Start.
  folder.Write("prefs.json", R"({"soundOn": 0})");
  Preferences::Open(folder.Path());
  AudioOutput::OpenLoopback();
  AudioManager& audio = Start();
  EXPECT_EQ(HeardOfAClick(), 0);

  audio.SetSoundOn(true);
  EXPECT_EQ(Preferences::GetInt("soundOn"), 1);
  const float usual = HeardOfAClick();
  audio.SetSoundVolume(-25);
  // Amplitude goes by 10^(dB/20), so a drop from -5 to -25 gives 10^-1 = 0.1. Dividing by the
  // earlier click cancels the clip's own peak.
  EXPECT_NEAR(HeardOfAClick() / usual, 0.1, 0.001) << "20 dB under the usual -5";
}

TEST_F(AudioService, OverlappingSoundsGrowThePoolAndFinishedOnesAreReused) {
  AudioManager& audio = Start();
  for (const char* name : {"win", "lose", "win"}) audio.Play(AudioClip::Named(name));
  audio.Play({});
  EXPECT_THAT(PlayingClips(), ElementsAre("win", "lose", "win"));
  audio.Stop(AudioClip::Named("win"));
  EXPECT_THAT(PlayingClips(), ElementsAre("lose"));

  RunSeconds(3);
  // By now the earlier sounds are over. A pool that never reused its sources would hold 3 + 3 + 1
  // = 7 here instead of 4.
  for (int i = 0; i < 3; ++i) audio.Play(AudioClip::Named("bounce"));
  EXPECT_EQ(Scenes::FindAll<AudioSource>().size(), 4u) << "three, and the music's";
}

TEST_F(AudioService, TheTrackThatIsPlayingIsLeftAlone) {
  AudioOutput::OpenLoopback();
  AudioManager& audio = Start();
  audio.PlayMusic(gameplay1);
  // The low level serves as a marker: a restart would bring back the default level, and a
  // cross-fade would have lowered the source's volume half a second in.
  audio.SetMusicVolume(-80);
  audio.PlayMusic(gameplay1);
  audio.CrossFadeMusic(gameplay1, 2);
  RunSeconds(0.5);
  EXPECT_EQ(Scenes::FindFirst<AudioSource>()->volume, 1);
  EXPECT_EQ(Heard(), 0);

  audio.PlayMusic(gameplay2);
  EXPECT_GT(Heard(), 0.02) << "a new track takes the default level";
}

TEST_F(AudioService, ACrossFadeChangesTrackAtItsQuietestAndTheLatestOneWins) {
  AudioManager& audio = Start();
  const auto music = Scenes::FindFirst<AudioSource>();
  audio.PlayMusic(gameplay1);
  audio.CrossFadeMusic(gameplay2, 2);
  // A two-second fade falls for one second and rises for the next, so 0.95 and 1.05 seconds lie
  // just either side of the change of track.
  RunSeconds(0.95);
  EXPECT_THAT(PlayingClips(), ElementsAre("music_morning"));
  EXPECT_LT(music->volume, 0.1);
  RunSeconds(0.1);
  EXPECT_THAT(PlayingClips(), ElementsAre("music_evening"));
  EXPECT_LT(music->volume, 0.2);
  RunSeconds(1);
  EXPECT_EQ(music->volume, 1);

  audio.CrossFadeMusic(gameplay1, 2);
  RunSeconds(0.5);
  // The track asked for is the one still playing, yet the request must cancel the pending change
  // to gameplay1.
  audio.CrossFadeMusic(gameplay2, 2);
  RunSeconds(2.1);
  EXPECT_THAT(PlayingClips(), ElementsAre("music_evening"));
  EXPECT_EQ(music->volume, 1);
}

TEST_F(AudioService, SoundsAreDroppedUntilThereIsAService) {
  const AudioClip clip = AudioClip::Named("win");
  // Calls without a service must neither fail nor be kept for later, or a clip would show up once
  // the service runs.
  AudioManager::PlayButtonClick();
  AudioManagerExtension::Play(clip);
  AudioManagerExtension::PlayRandomPitch(clip, 1, 0.1f);
  AudioManagerExtension::PlayDelayed(clip, 0.1f);

  Start();
  AudioManagerExtension::PlayDelayed(clip, 1);
  RunSeconds(0.9);
  EXPECT_THAT(PlayingClips(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(PlayingClips(), ElementsAre("win"));
}

TEST_F(AudioService, VibratesOnlyOnceSwitchedOn) {
  int buzzes = 0;
  const auto vibrator = ReplaceInScope(Device::SetVibrator, [&] { ++buzzes; });
  AudioManager& audio = Start();
  audio.Vibrate();
  audio.SetVibrationOn(true);
  audio.Vibrate();
  EXPECT_EQ(buzzes, 1);
}

}  // namespace
