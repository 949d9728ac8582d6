/*
 * Runs small coroutines on hand-completed sources and records the order of events in a trace. The
 * tests follow results, failures and abandonment along a chain in which Report awaits Doubled, and
 * Doubled awaits a source. WhenAll and WhenAny are then checked with the same sources.
 */
#include "platform/core/task.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Tasks = EngineTest;
using Trace = std::vector<std::string>;

// Its destructor records when a coroutine's locals are destroyed, whether it finishes or is
// unwound.
struct Scope {
  Trace* trace;
  ~Scope() { trace->push_back("scope ended"); }
};

Task<int> Doubled(Task<int> input, Trace* trace) {
  const Scope scope{trace};
  trace->push_back("began");
  const int value = co_await input;
  co_return value * 2;
}

Task<> Report(Task<int> input, Trace* trace) {
  try {
    const int value = co_await input;
    trace->push_back(std::to_string(value));
  } catch (const std::exception& error) {
    trace->push_back(error.what());
  }
}

std::exception_ptr Failure(const char* text) {
  return std::make_exception_ptr(std::runtime_error(text));
}

TEST_F(Tasks, RunAtOnceAndResumeInsideTheCompletingCall) {
  Trace trace;
  const TaskSource<int> source;
  Report(Doubled(source.GetTask(), &trace), &trace);
  EXPECT_THAT(trace, ElementsAre("began"));
  source.Complete(21);
  // A second completion is ignored. The first has already run the whole chain, and the inner scope
  // ended before the outer coroutine got its 42.
  source.Complete(5);
  EXPECT_THAT(trace, ElementsAre("began", "scope ended", "42"));
}

TEST_F(Tasks, FailuresReachTheAwaiterOrElseTheLog) {
  Trace trace;
  {
    const TaskSource<int> awaited, unawaited;
    Report(Doubled(awaited.GetTask(), &trace), &trace);
    Doubled(unawaited.GetTask(), &trace);
    awaited.Fail(Failure("caught"));
    unawaited.Fail(Failure("lost"));
  }
  EXPECT_THAT(trace, testing::Contains("caught"));
  // Taking the list also empties it, so the expected failure does not stay behind in the fixture.
  EXPECT_THAT(std::exchange(escaped, {}), ElementsAre("lost"));
}

TEST_F(Tasks, AChainThatCanNoLongerCompleteIsUnwound) {
  Trace trace;
  // The source is a temporary that dies with this statement, so nothing can complete the chain.
  // The coroutines are unwound without an exception reaching Report's handler, which would have
  // left a message in the trace.
  const Task<> outer = Report(Doubled(TaskSource<int>().GetTask(), &trace), &trace);
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("began", "scope ended"));
  EXPECT_TRUE(outer.IsAbandoned());
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndCarriesEveryFailure) {
  const TaskSource<> a, b, c;
  const Task<> all = WhenAll({a.GetTask(), b.GetTask(), c.GetTask()});
  a.Fail(Failure("first"));
  c.Fail(Failure("second"));
  // Two failures are not enough to finish it, as b is still open.
  EXPECT_FALSE(all.IsCompleted());
  b.Complete();
  EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<AggregateError>("first; second"));

  EXPECT_TRUE(WhenAll({}).IsCompleted());
  // One of the two can never complete, so the whole is abandoned at once.
  const Task<> doomed = WhenAll({b.GetTask(), TaskSource<>().GetTask()});
  EXPECT_TRUE(doomed.IsAbandoned());
}

TEST_F(Tasks, WhenAnyYieldsTheFirstAndIgnoresTheRest) {
  const TaskSource<> slow;
  const TaskSource<int> quick;
  // The first source is already gone, which must not count as finishing. The result is the index
  // of the quick task, counted from 0.
  const auto any = WhenAny({TaskSource<>().GetTask(), slow.GetTask(), quick.GetTask()});
  quick.Complete(7);
  slow.Fail(Failure("too late"));
  EXPECT_EQ(any.Result(), 2u);
}

}  // namespace
