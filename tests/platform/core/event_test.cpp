/*
 * Checks how events identify, add and remove listeners, even during a raise, and that a Ref goes
 * empty with its object.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Object {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }
  int total = 0;
};

TEST(Events, ListenersAreToldApartByObjectAndMember) {
  Counter a, b;
  Event<int> event;
  event.AddListener({&a, &Counter::Add});
  event.AddListener({&a, &Counter::Add});
  event.AddListener({&a, &Counter::Subtract});
  event.AddListener({&b, &Counter::Add});
  // One removal undoes both additions of the same pair. Only Subtract is left for a, hence -3.
  event.RemoveListener({&a, &Counter::Add});
  event.Raise(3);
  EXPECT_EQ(a.total, -3);
  EXPECT_EQ(b.total, 3);
}

TEST(Events, ARaiseWorksOnTheListAsItStood) {
  std::string calls;
  auto event = std::make_unique<Event<>>();
  const Action<> second = [&] { calls += 'b'; };
  event->AddListener([&] {
    calls += 'a';
    event->RemoveListener(second);
    event->AddListener([&] { calls += 'c'; });
  });
  event->AddListener(second);
  event->Raise();
  EXPECT_EQ(calls, "ab");

  // The raise must go on after its event is destroyed: the first listener adds a, the one it added
  // earlier adds c, and second still adds b.
  event->AddListener([&] { event.reset(); });
  event->AddListener(second);
  event->Raise();
  EXPECT_EQ(calls, "abacb");
}

TEST(Refs, DoNotRevivePastAReusedSlot) {
  auto first = std::make_unique<Counter>();
  const Ref<Counter> ref = first.get();
  first.reset();
  // This object may take the slot just freed, which must not make the old reference valid again.
  const Counter second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Add(1), EmptyRefError);
}

}  // namespace
