/*
 * Tests the enciphered preferences, the play timer that saves its count in them, and the sample
 * component that uses both. The fixtures build on each other: preferences are opened first, then
 * the timer is fetched, and the sample tests reuse the timer's fixture under another name. Time
 * passes only through engine frames, so each expected count follows from the seconds that a test
 * runs.
 */
#include "foundation/unused/play_timer.h"

#include "app/game.h"
#include "data/economy/booster.h"
#include "foundation/unused/prefs_extensions.h"
#include "foundation/unused/sample_codes.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/text/text.h"
#include "support/engine_test.h"
#include "ui/controls/button_base.h"

namespace {

class EncipheredPrefs : public EngineTest {
 protected:
  EncipheredPrefs() { Preferences::Open(folder.Path()); }
};

TEST_F(EncipheredPrefs, ShowNeitherKeyNorValue) {
  PrefsExtensions::SetToPrefs(std::string("a secret"), Booster::extraBall);
  // The file is read directly next, so the values have to be written out first.
  Preferences::Flush();
  EXPECT_THAT(ReadFile(folder.Path() / "prefs.json"),
              testing::Not(testing::ContainsRegex("extraBall|a secret")));
  EXPECT_EQ(PrefsExtensions::GetFromPrefs<std::string>("extraBall"), "a secret");
  EXPECT_TRUE(PrefsExtensions::GetFromPrefs<bool>("never stored", true));
}

class PlayTimer : public EncipheredPrefs {
 protected:
  int Counted() const { return timer->SecondsPast; }
  static int Saved() {
    return PrefsExtensions::GetFromPrefs<TarskTimer::TimerSafeInt>(TarskTimer::TIMER_SAVE_KEY);
  }

  Ref<TarskTimer> timer = TarskTimer::Instance();
};

TEST_F(PlayTimer, CatchesUpOneSecondAFrame) {
  timer->StartTimer();
  // One long frame counts a single second. The frames after it catch up one second each until 3 is
  // reached, and the remaining half second does not count yet.
  Engine::Frame(3.5);
  EXPECT_EQ(Counted(), 1);
  RunFrames(5);
  EXPECT_EQ(Counted(), 3);
}

TEST_F(PlayTimer, GoesOnFromWhatItSaved) {
  timer->StartTimer();
  RunSeconds(7.5);
  // The count is saved less often than it rises: 7 seconds have passed, but 5 is stored.
  EXPECT_EQ(Saved(), 5);

  // Starting again goes back to the stored 5, so one more second makes 6. Pausing stores the count
  // at once, which is why both read 6.
  timer->StartTimer();
  RunSeconds(1);
  timer->SetIsPaused(true);
  RunSeconds(3);
  EXPECT_EQ(Counted(), 6);
  EXPECT_EQ(Saved(), 6);

  timer->ResetTimer();
  // A reset clears the count and the stored value, and it also stops the timer, or these seconds
  // would show.
  RunSeconds(3);
  EXPECT_EQ(Counted() + Saved(), 0);
}

using Sample = PlayTimer;

TEST_F(Sample, SendsALevelsEventOnceAndOnlyInGoodTime) {
  // At 151 seconds level 30 is too late, while 50 is still in time and is sent once for its two
  // calls. The refused 30 is not marked as sent, so it goes out when the time is set to 150.
  timer->SecondsPast = 151;
  for (const int level : {30, 31, 50, 50}) SampleCodes::SendLevelNoEvent(level);
  timer->SecondsPast = 150;
  SampleCodes::SendLevelNoEvent(30);
  EXPECT_THAT(logged, testing::ElementsAre("SEND ADJUST EVENT : 50", "SEND ADJUST EVENT : 30"));
}

TEST_F(Sample, StoresItsGuardedValues) {
  EXPECT_EQ(int{SampleCodes::GetLevelNo()}, 0);
  SampleCodes::SetLevelNo(12);
  EXPECT_EQ(int{SampleCodes::GetLevelNo()}, 12);

  SampleCodes::SaveDataContainer();
  const auto data = PrefsExtensions::GetFromPrefs<SampleCodes::DataContainer>("dataContainer");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->int2.ToString() + data->bool2.ToString() + data->long3.ToString(), "15True75");
}

TEST_F(Sample, ShowsWhatItsButtonsDo) {
  Game::RegisterComponents();
  // The component's fields refer to its buttons and texts by the names of the child objects.
  Build(R"({"SampleCodes": {"buttonStartGame": "Start", "buttonStopGame": "Stop",
      "buttonIncreaseInts": "More", "textInt": "Int", "textSafeInt": "Safe", "textTimer": "Time"},
    "children": [{"name": "Start", "template": "CloseButton"},
      {"name": "Stop", "template": "CloseButton"}, {"name": "More", "template": "CloseButton"},
      {"name": "Int", "Text": {}}, {"name": "Safe", "Text": {}}, {"name": "Time", "Text": {}}]})");
  RunFrames();
  Find<ButtonBase>("More")->onClick.Raise();
  Find<ButtonBase>("Start")->onClick.Raise();
  RunSeconds(2.5);
  Find<ButtonBase>("Stop")->onClick.Raise();
  RunSeconds(3);
  // Two texts joined, each showing 6: the plain and the guarded number must agree after one click.
  EXPECT_EQ(Find<Text>("Int")->GetText() + Find<Text>("Safe")->GetText(), "66");
  // 2.5 seconds count as 2, and the three seconds after Stop add nothing.
  EXPECT_EQ(Find<Text>("Time")->GetText(), "2");
}

}  // namespace
