/*
 * Runs the ready-made routines frame by frame and compares what they do, and when, as short
 * strings. The callbacks and the frame loop write into one shared string, so the place of a letter
 * among the dots tells its frame. Interrupts read the same string to learn how far the run has
 * come.
 */
#include "foundation/unused/routine_manager.h"

#include "platform/engine.h"
#include "support/engine_test.h"

namespace {

using TarskStudio::TarskLibs::Utilities::Interrupt;
using TarskStudio::TarskLibs::Utilities::RoutineManager;
using TarskStudio::TarskLibs::Utilities::RoutineManagerExtensions;
using TarskStudio::TarskLibs::Utilities::StepClock;

class ReadyRoutines : public EngineTest {
 protected:
  /// What the routine does from its start over six frames, each of which begins with a dot.
  std::string Trace(Routine routine) {
    trace.clear();
    const RoutineHandle handle = RoutineManagerExtensions::StartRoutine(std::move(routine));
    for (int frame = 0; frame < 6; ++frame) {
      trace += '.';
      RunFrames();
    }
    // A routine without an end would otherwise go on writing into the next trace.
    RoutineManagerExtensions::StopRoutine(handle);
    return trace;
  }

  std::string trace;
  const Action<> act = [this] { trace += 'a'; };
  const Action<> done = [this] { trace += '!'; };
  const Action<float> lerp = [this](float t) { trace += std::to_string(static_cast<int>(t * 8)); };
  // Each reading counts as one second, so durations given with this clock equal numbers of frames.
  const StepClock second = [] { return 1.f; };
  const Interrupt atFrameTwo = [this] { return std::ranges::count(trace, '.') >= 2; };
  const Interrupt never;
};

TEST_F(ReadyRoutines, RunTheirCourse) {
  using M = RoutineManager;
  EXPECT_EQ(Trace(M::RunDelayedRoutine(3, act, never, second)), "...a...");
  EXPECT_EQ(Trace(M::RunDelayedRoutine(0.04f, act)), "...a...");
  EXPECT_EQ(Trace(M::RunDelayedInFramesRoutine(act, 0)), "a......");
  EXPECT_EQ(Trace(M::RunDelayedInFramesRoutine(act, 2)), "..a....");
  EXPECT_EQ(Trace(M::LerpRoutine(lerp, done, never, second, 4)), "0.2.4.6.8!..");
  EXPECT_EQ(Trace(M::LerpRoutine(lerp, done, never, second, 0)), "8!......");
  EXPECT_EQ(Trace(M::RunInEveryUpdateForAWhileRoutine(2, act, done, never, second)), "a.a.!....");
  // After one second of delay comes a period of two: the action runs in frames 1 and 3. The 4
  // seconds count from the end of the delay, so `done` comes in frame 5.
  EXPECT_EQ(Trace(M::RunPeriodicallyForAWhileRoutine(4, 2, act, 1, done, never, second)),
            ".a..a..!.");
  EXPECT_EQ(Trace(M::RunForeverInEveryUpdateRoutine(act, done)), "a.a.a.a.a.a.a");

  EXPECT_EQ(Trace(M::LerpRoutine({}, done, never, second, 1)), "......");
  EXPECT_THAT(logged, testing::ElementsAre("LerpRoutine --> lerpAction cannot be null!"));
}

TEST_F(ReadyRoutines, EachTakeAnInterruptInTheirOwnWay) {
  using M = RoutineManager;
  // An interrupt only cuts the delay short, and the action still runs. The lerp and the endless
  // routine go on to `done`; the other two stop without it.
  EXPECT_EQ(Trace(M::RunDelayedRoutine(9, act, atFrameTwo, second)), "..a....");
  EXPECT_EQ(Trace(M::LerpRoutine(lerp, done, atFrameTwo, second, 4)), "0.2.!....");
  EXPECT_EQ(Trace(M::RunInEveryUpdateForAWhileRoutine(9, act, done, atFrameTwo)), "a.a.....");
  EXPECT_EQ(Trace(M::RunPeriodicallyForAWhileRoutine(9, 5, act, 0, done, atFrameTwo)), "a..a....");
  EXPECT_EQ(Trace(M::RunForeverInEveryUpdateRoutine(act, done, atFrameTwo)), "a.a.!....");
}

TEST_F(ReadyRoutines, HaveAManagerMadeAnewUntilTheGameQuits) {
  RoutineManager::Instance()->GetObject().Destroy();
  RunFrames();
  EXPECT_TRUE(RoutineManager::Instance());
  Engine::Quit();
  EXPECT_FALSE(RoutineManager::Instance());
}

}  // namespace
