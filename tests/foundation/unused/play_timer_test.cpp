#include "foundation/unused/play_timer.h"

#include "data/economy/booster.h"
#include "foundation/unused/prefs_extensions.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "support/engine_test.h"

namespace {

class EncipheredPrefs : public EngineTest {
 protected:
  EncipheredPrefs() { Preferences::Open(folder.Path()); }
};

TEST_F(EncipheredPrefs, ShowNeitherKeyNorValue) {
  PrefsExtensions::SetToPrefs(std::string("a secret"), Booster::extraBall);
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
  Engine::Frame(3.5);
  EXPECT_EQ(Counted(), 1);
  RunFrames(5);
  EXPECT_EQ(Counted(), 3);
}

TEST_F(PlayTimer, GoesOnFromWhatItSaved) {
  timer->StartTimer();
  RunSeconds(7.5);
  EXPECT_EQ(Saved(), 5);

  timer->StartTimer();
  RunSeconds(1);
  timer->SetIsPaused(true);
  RunSeconds(3);
  EXPECT_EQ(Counted(), 6);
  EXPECT_EQ(Saved(), 6);

  timer->ResetTimer();
  RunSeconds(3);
  EXPECT_EQ(Counted() + Saved(), 0);
}

}  // namespace
