/*
 * Checks how lives grow back and how infinite lives run out when the wall clock jumps forwards,
 * backwards or across time zones. Tests set up a state with `Begin`, move the clock and compare
 * through `Expect`, which reads the lives and the time to the next one in a single call. No real
 * time has to pass, since the clock is shifted by hand.
 */
#include "data/player/player_test.h"
#include "data/time_manager.h"
#include "foundation/lifecycle/lifecycle_emitter.h"
#include "foundation/save/serialization.h"
#include "support/scope_guard.h"

namespace {

class Lives : public PlayerTest {
 protected:
  static UserLifeData& Life() { return User::cur().lifeData; }
  static UserInfiniteLifeData& Infinite() { return User::cur().infiniteLifeData; }
  // Taken from the saved form, the value against which a later clock reading is judged.
  static int Countdown() { return Infinite().ToJson().At("infinityLifeLastValue").AsInt(); }

  /// That many lives, at the start of a period.
  static void Begin(int lives) {
    // Becoming four starts a new period. Going on from four to another number keeps that period,
    // so the detour fixes the start at the present moment.
    Life().SetLifes(4);
    if (lives != 4) Life().SetLifes(lives);
  }

  static void Expect(int lives, Duration untilNext) {
    const UserLifeData::LifeData data = Life().GetLifeData();
    EXPECT_EQ(data.lifes, lives);
    EXPECT_EQ((data.nextLifeTime - Clock::Now()).count(), untilNext.count());
  }
};

TEST_F(Lives, RegenerateInWholePeriods) {
  constexpr Duration tick{1};
  // A period is 30 minutes. Two lives and 65 minutes make two more lives, with 5 minutes of the
  // third period gone and 25 left. Four lives and 75 minutes stop at five, yet the period runs on
  // and leaves 15. Stored numbers outside 0 to 5 are brought to the nearer end.
  const struct {
    int stored;
    Duration away;
    int lives;
    Duration untilNext;
  } cases[] = {
      {0, 29min + 59s, 0, 1s},
      {0, 30min, 1, 30min},
      {2, 65min, 4, 25min},
      {4, 75min, 5, 15min},
      {-7, 0min, 0, 30min},
      {9, 0min, 5, 30min},
      // Single precision would round these up to a period that has not passed.
      {1, 60min - tick, 2, tick},
      {1, 400 * 24h - 1s, 5, 1s},
      // The clock has been set back.
      {3, -5min, 0, 30min},
  };
  for (const auto& [stored, away, lives, untilNext] : cases) {
    SCOPED_TRACE(testing::Message() << stored << " lives, " << away / 1s << " s away");
    Begin(stored);
    ShiftClock(away);
    Expect(lives, untilNext);
    Expect(lives, untilNext);  // Asking changes nothing.
  }
}

TEST_F(Lives, StartANewPeriodWheneverTheyBecomeFour) {
  Begin(5);
  ShiftClock(10min);
  Life().SetLifes(4);
  ShiftClock(10min);
  Life().SetLifes(3);
  // The period began when the lives became four, 10 minutes ago, so 20 remain. Dropping to three
  // did not restart it, but rising to four again does.
  Expect(3, 20min);
  Life().SetLifes(4);
  Expect(4, 30min);
}

TEST_F(Lives, SurviveTheEndOfDaylightSavingAndAJourneyWest) {
  SetClock("2026-10-25T02:50:00+02:00");
  Begin(2);
  Infinite().AddInfiniteLifeDuration(1800);
  User::SaveUser();

  // The clock face shows an earlier time, but with the offsets only 15 minutes have passed, from
  // 00:50 to 01:05 in UTC. Half of the 1800 infinite seconds is left, and the lives read as full
  // meanwhile.
  SetClock("2026-10-25T02:05:00+01:00");
  EXPECT_EQ(Infinite().GetInfiniteLifeDuration(), 15min);
  Expect(5, 15min);

  SetTimeZone("EST5");
  User::Init();
  ShiftClock(5min);
  EXPECT_EQ(Infinite().GetInfiniteLifeDuration(), 10min);
  ShiftClock(15min);
  // By now 35 minutes have passed since the start: the infinite lives are over, and one period has
  // turned the two stored lives into three.
  Expect(3, 25min);
}

TEST_F(Lives, ReadFullWhileInfiniteAndAreFourAfterGivingUp) {
  Begin(0);
  EXPECT_FALSE(Infinite().HasInfiniteLife());
  Infinite().AddInfiniteLifeDuration(60);
  ShiftClock(20s);
  Infinite().AddInfiniteLifeDuration(60);
  EXPECT_EQ(Infinite().GetInfiniteLifeDuration(), 100s);

  // Reads five, as lives are infinite, and stores four. The four shows only once the 100 seconds
  // are over.
  Life().SetLifes(Life().Lifes() - 1);
  EXPECT_EQ(Life().Lifes(), 5);
  ShiftClock(100s);
  EXPECT_EQ(Life().Lifes(), 4);
}

TEST_F(Lives, StopBeingInfiniteWhenTheClockIsSetBackMoreThanTenSeconds) {
  Infinite().AddInfiniteLifeDuration(100);
  ShiftClock(-10s);
  EXPECT_EQ(Infinite().GetInfiniteLifeDuration(), 110s);
  EXPECT_EQ(Countdown(), 110);

  // The last value seen was 110. Another 11 seconds back would make it 121, which is more than ten
  // above, so the infinite lives end. Moving the clock forward again does not bring them back.
  ShiftClock(-11s);
  EXPECT_FALSE(Infinite().HasInfiniteLife());
  EXPECT_THAT(logged, testing::ElementsAre("User cheated. Resetting infinite life!"));
  ShiftClock(21s);
  EXPECT_FALSE(Infinite().HasInfiniteLife());
}

TEST_F(Lives, CountDownOnceASecondSoThatAClockHeldStillShows) {
  LifecycleEmitter::Init();
  User::Init();
  User::Init();
  Infinite().AddInfiniteLifeDuration(100);
  int ticks = 0;
  const Listening tick(TimeManager::OneTick(), [&] { ++ticks; });
  const Listening broken(TimeManager::OneSecond(),
                         [] { throw std::runtime_error("a broken counter"); });

  // Twelve and a half seconds give 750 ticks and 13 one-second events. The listener that throws
  // each time must not stop the countdown, which has reached 87 when the clock is set back.
  RunSeconds(12.5);
  EXPECT_EQ(ticks, 750);
  EXPECT_EQ(Countdown(), 87);
  EXPECT_EQ(std::exchange(escaped, {}).size(), 13u);
  ShiftClock(-12s);
  EXPECT_FALSE(Infinite().HasInfiniteLife());
}

}  // namespace
