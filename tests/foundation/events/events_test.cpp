/*
 * Checks who hears an event, how often, and when a listener leaves. The fixture records every
 * value heard in one list, so the order and the number of calls can be compared at once. The plain
 * event is tested through the helper functions that add listeners, and the awaitable one through
 * the task that its Invoke returns.
 */
#include "foundation/events/awaitable_event.h"
#include "foundation/utils/listeners.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Listeners : public EngineTest {
 public:
  void Hear(int value) { heard.push_back(value); }
  Task<> HearAndFinish(int value) {
    Hear(value);
    return Task<>::Completed();
  }

  // Each call builds a new action, but actions with the same object and method compare equal, and
  // the tests of doubling and removal depend on that.
  Action<int> Hearer() { return {this, &Listeners::Hear}; }

  Event<int> event;
  std::vector<int> heard;
};
using Awaitable = Listeners;

TEST_F(Listeners, RunAtOnceAndAreNotDoubled) {
  Utils::AddListenerAndExecute(event, Hearer(), 1);
  Utils::AddListenerSingle(event, Hearer());
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Listeners, ForOneRaiseTakeEqualOnesWithThem) {
  event.AddListener(Hearer());
  // Both copies hear the first raise. Removing the one-time listener then takes the equal
  // permanent one too, so the 2 reaches nobody.
  Utils::AddListenerOnce(event, Hearer());
  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(heard, ElementsAre(1, 1));
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(Listeners, WaitForTheNextRaiseAndThenLeave) {
  // A raise before the wait is not remembered. Both tasks get the next value, hence 2 + 2 = 4.
  event.Raise(1);
  const Task<int> first = Utils::AddListenerWait(event);
  const Task<int> second = Utils::AddListenerWait(event);
  EXPECT_FALSE(first.IsCompleted());
  event.Raise(2);
  EXPECT_EQ(first.Result() + second.Result(), 4);
  EXPECT_EQ(event.ListenerCount(), 0u);

  std::optional<Event<>> shortLived(std::in_place);
  const Task<bool> never = Utils::AddListenerWait(*shortLived);
  // Destroying the event must abandon the waiting task, not leave it pending for good.
  shortLived.reset();
  EXPECT_TRUE(never.IsAbandoned());
}

TEST_F(Listeners, ThatAreSafeLeaveAtTheirFirstFailure) {
  // Negated values tell this listener from the plain one. It throws on 2 and is removed, while the
  // plain one still hears both 2 and 3.
  Utils::AddListenerSafe(event, [&](int value) {
    if (value == 2) throw std::runtime_error("two");
    Hear(-value);
  });
  event.AddListener(Hearer());
  for (const int value : {1, 2, 3}) event.Raise(value);
  EXPECT_THAT(heard, ElementsAre(-1, 1, 2, 3));
  EXPECT_THAT(logged, ElementsAre("Error catched in Safe Listener: two"));
}

TEST_F(Listeners, ThatAreSetReplaceAllButTheFixed) {
  Event<> click;
  click.AddFixedListener([&] { Hear(1); });
  click.AddListener([&] { Hear(2); });
  Utils::SetListener(click, [&] { Hear(3); });
  click.Raise();
  EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(Awaitable, EventRemovesOneCopyAtATime) {
  AwaitableEvent<int> bought;
  EXPECT_TRUE(bought.Invoke(0).IsCompleted());
  for (int i = 0; i < 2; ++i) bought.AddListener({this, &Listeners::HearAndFinish});
  bought.Invoke(1);
  // Two equal copies were added, so value 1 is heard twice. One removal leaves one copy, and value
  // 2 is heard once.
  bought.RemoveListener({this, &Listeners::HearAndFinish});
  EXPECT_TRUE(bought.Invoke(2).IsCompleted());
  EXPECT_THAT(heard, ElementsAre(1, 1, 2));
}

TEST_F(Awaitable, EventWaitsForEveryLivingListenerEvenAfterAFailure) {
  AwaitableEvent<int> bought;
  const TaskSource<> failing, slow;
  {
    // The owner dies at the end of this block, so its listener must be skipped and the -1 must
    // never be recorded.
    Object gone;
    bought.AddListener({&gone, [this](int) { return HearAndFinish(-1); }});
  }
  bought.AddListener([&](int) { return failing.GetTask(); });
  bought.AddListener([&](int) { return slow.GetTask(); });

  const Task<> all = bought.Invoke(1);
  // One failure does not end the combined task. It waits for the slow listener as well and only
  // then throws, with the failures gathered in an AggregateError.
  failing.Fail(std::make_exception_ptr(std::runtime_error("no")));
  EXPECT_FALSE(all.IsCompleted());
  slow.Complete();
  EXPECT_THROW(all.Result(), AggregateError);
  EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
