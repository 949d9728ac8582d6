/*
 * Measures the finished sound files for level, length and clicks, and runs the sound builder as a
 * separate program on small scripts. Both halves read waves through LeftChannel. Run writes the
 * scripts into a temporary folder, starts the builder there and returns its error text, or an
 * empty string on success, so a test must call it before it opens the WAV file that the script
 * makes.
 */
#include <fmt/format.h>

#include "platform/audio/wav_file.h"
#include "platform/core/files.h"
#include "support/engine_test.h"
#include "support/sounds.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::vector<float> LeftChannel(const WavFile& file) {
  std::vector<int16_t> all(file.sampleCount());
  file.Read(0, all);
  std::vector<float> left;
  // Samples of the channels alternate, so a step of the channel count stays on the first. The
  // division brings 16-bit values into the range from -1 to just below 1.
  for (size_t i = 0; i < all.size(); i += file.channels()) left.push_back(all[i] / 32768.0f);
  return left;
}

/// A click is a corner in the wave, which shows as a spike in its second difference.
float SharpestCorner(std::span<const float> wave) {
  float sharpest = 0;
  for (size_t i = 2; i < wave.size(); ++i) {
    // A straight slope gives 0, whereas 0, 0, 1 gives 1.
    sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
  }
  return sharpest;
}

void ExpectSeamless(const std::vector<float>& wave) {
  // The wave must have at least 2000 samples, or taking this span is undefined.
  const std::span end = std::span(wave).last(2000);
  // The last two samples and the first two, in the order in which a repeat plays them.
  const std::vector<float> seam{end.rbegin()[1], end.back(), wave[0], wave[1]};
  EXPECT_GT(Peak(end), 0.005) << "the music must not die away before it repeats";
  // The limit follows the music itself: the seam may be at most twice as sharp as the sharpest
  // corner near the end.
  EXPECT_LE(SharpestCorner(seam), 2 * SharpestCorner(end));
}

TEST(Sounds, AreListedUnclippedAndFreeOfClicksAtTheirEnds) {
  const std::string list = ReadFile(ShareFolder() / "content/sound/README.md");
  int loops = 0;
  for (const fs::path& path : fs::directory_iterator(ShareFolder() / "sounds")) {
    const std::string name = path.stem();
    SCOPED_TRACE(name);
    const WavFile file(path);
    const std::vector<float> wave = LeftChannel(file);
    // The backticks keep a name from matching inside a longer one.
    EXPECT_NE(list.find('`' + name + '`'), std::string::npos);
    EXPECT_THAT(Peak(wave), testing::AllOf(testing::Gt(0.05), testing::Lt(0.75)));
    if (name.starts_with("music_")) {
      ++loops;
      EXPECT_GE(file.seconds(), 30);
      ExpectSeamless(wave);
    } else {
      EXPECT_LT(file.seconds(), 2.5);
      // A sound that does not loop must start and end almost at silence, or its edges would click.
      EXPECT_LT(Peak(std::span(wave).first(3)), 0.002);
      EXPECT_LT(Peak(std::span(wave).last(30)), 0.0002);
    }
  }
  EXPECT_EQ(loops, 2);
}

class SoundBuilder : public testing::Test {
 protected:
  /// What the builder complains of.
  std::string Run(const std::string& clips) {
    folder.Write("voices", "voice pure\n sine 1");
    folder.Write("clips", clips);
    const std::string command =
        fmt::format("cd '{}' && '{}/../bin/sound_builder' . voices clips 2>errors",
                    folder.Path().string(), ShareFolder().string());
    return std::system(command.c_str()) == 0 ? "" : ReadFile(folder.Path() / "errors");
  }

  TempFolder folder;
};

TEST_F(SoundBuilder, PlaysNotesInTuneAndInTime) {
  ASSERT_EQ(Run("phrase up C#5 Bb5\nclip tune tempo 120\ntrack pure\n A4:2 - | up |"), "");
  const std::vector<float> wave = LeftChannel(WavFile(folder.Path() / "tune.wav"));
  // At tempo 120 a beat lasts half a second, so A4:2 fills one second. The rest and the two notes
  // of the phrase give no length and last as long.
  const int hertzInEachSecond[] = {440, 0, 554, 932};
  for (size_t start = 4410; const int hertz : hertzInEachSecond) {
    int cycles = 0;
    // Counts upward zero crossings over half a second, from 0.1 seconds into each note. A4 gives
    // about 220, which is doubled for hertz, so the tolerance of 2 is one crossing.
    for (size_t i = start; i < start + 22050; ++i) cycles += wave.at(i - 1) < 0 && wave.at(i) >= 0;
    EXPECT_NEAR(2 * cycles, hertz, 2);
    start += 44100;
  }
}

TEST_F(SoundBuilder, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"track pure\nC4:3 |", "clips:3: a bar does not add up"},
      {"track pure\nH4", "clips:3: expected a note"},
      {"track pure\nC4:x", "clips:3: expected a number"},
      {"track tuba", "clips:2: unknown voice"},
      {"track pure lvel 1", "clips:2: unknown setting"},
      {"C4", "clips:2: notes must follow a track"},
      {"phrase again again\ntrack pure\nagain", "clips:4: expected a note"}};
  for (const auto& [lines, error] : cases) EXPECT_THAT(Run("clip a\n" + lines), HasSubstr(error));
}

}  // namespace
