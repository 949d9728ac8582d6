/*
 * Plays clips through a loopback output, whose samples the tests fetch with Render and compare or
 * measure. Game time and output time advance separately, by RunFrames and Render, so a test can
 * stall one against the other. The cases cover duration, looping, pausing, destruction and content
 * that must be refused.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/audio/wav_file.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/scene/fields.h"
#include "support/engine_test.h"
#include "support/sounds.h"

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  // The argument is the inside of the component's JSON object, without its braces.
  static Ref<AudioSource> Source(const std::string& fields) {
    return Build(R"({"AudioSource": {)" + fields + "}}")->GetComponent<AudioSource>();
  }

  /// Lets game time pass, and the output's with it, until the source has finished.
  static double SecondsUntilDone(const Ref<AudioSource>& source) {
    // The limit of 600 frames, ten seconds, turns a source that never ends into a wrong duration
    // instead of a hang.
    int frames = 0;
    for (; source->IsPlaying() && frames < 600; ++frames) {
      if (AudioOutput::IsOpen()) AudioOutput::Render(1.0 / 60);
      RunFrames();
    }
    return frames / 60.0;
  }
};

TEST_F(AudioSourceTest, PlaysForAsLongWithOrWithoutAnOutput) {
  const auto source = Source(R"("clip": "win")");
  // The run without an output has to come first, since the opened loopback stays open for the rest
  // of the test.
  for (const bool withOutput : {false, true}) {
    if (withOutput) AudioOutput::OpenLoopback();
    for (const float pitch : {0.5f, 2.0f}) {
      source->pitch = pitch;
      source->Play();
      EXPECT_NEAR(SecondsUntilDone(source), source->clip.File().seconds() / pitch, 0.04);
    }
  }
}

TEST_F(AudioSourceTest, ALoopComesOutSampleForSampleAcrossItsSeam) {
  AudioOutput::OpenLoopback();
  const auto source = Source(R"("clip": "music_evening", "loop": true, "volume": 0.5)");
  std::vector<int16_t> clip(source->clip.File().sampleCount());
  source->clip.File().Read(0, clip);

  source->Play();
  float largestError = 0;
  // The index wraps at the clip's end, so the 200,000 samples beyond it are compared with the
  // beginning again. A gap or a repeated sample at the seam would shift all that follows and show
  // up as a large error.
  for (size_t at = 0; at < clip.size() + 200'000; RunFrames()) {
    for (const float sample : AudioOutput::Render(0.5)) {
      const float expected = 0.5f * clip[at++ % clip.size()] / 32768;
      largestError = std::max(largestError, std::abs(sample - expected));
    }
  }
  EXPECT_LT(largestError, 1e-4);
}

TEST_F(AudioSourceTest, MusicOutlastsALateOutputAndAStalledFrame) {
  const auto source = Source(R"("clip": "music_morning", "loop": true)");
  source->Play();
  AudioOutput::OpenLoopback();
  RunFrames();
  EXPECT_GT(Peak(AudioOutput::Render(3)), 0.01);
  // The source has had no frame during the three seconds rendered above, so its sound must have
  // run out by now. Without this check the recovery below would prove nothing.
  ASSERT_EQ(Peak(AudioOutput::Render(0.1)), 0);

  RunFrames();
  EXPECT_GT(Peak(AudioOutput::Render(0.5)), 0.01);
}

TEST_F(AudioSourceTest, WaitsOutAPauseAndEndsWithItsObject) {
  AudioOutput::OpenLoopback();
  const auto source = Source(R"("clip": "lose")");
  source->Play();
  Engine::SetPaused(true);
  EXPECT_EQ(Peak(AudioOutput::Render(3)), 0);
  Engine::SetPaused(false);
  // Three seconds of output have passed in silence, yet the clip must still have its sound to
  // play.
  EXPECT_GT(Peak(AudioOutput::Render(0.2)), 0.1);

  source->GetObject().Destroy();
  RunFrames();
  EXPECT_EQ(Peak(AudioOutput::Render(0.2)), 0);
}

TEST_F(AudioSourceTest, UnknownNamesAndDamagedFilesAreRejected) {
  EXPECT_THROW(Source(R"("clip": "no_such_clip")"), ContentError);
  EXPECT_THROW(Source(R"("outputGroup": "MasterMixer/NoSuchGroup")"), ContentError);

  const std::string whole = ReadFile(ShareFolder() / "sounds/click.wav");
  // One copy is cut off within the header and one later on, and the third has its signature
  // shifted by a byte.
  for (const std::string& damaged : {whole.substr(0, 20), whole.substr(0, 900), "X" + whole}) {
    folder.Write("damaged.wav", damaged);
    EXPECT_THROW(WavFile(folder.Path() / "damaged.wav"), std::runtime_error);
  }
}

}  // namespace
