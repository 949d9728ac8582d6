#pragma once

#include <utility>

/// Runs `undo` when the scope ends, however it ends. A test puts back what it changed in the
/// process, such as a faked system call, before the next test can meet it.
template <class Undo>
class ScopeGuard {
 public:
  explicit ScopeGuard(Undo undo) : undo(std::move(undo)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() { undo(); }

 private:
  Undo undo;
};

/// Hands `fake` to `set`, which gives back what it replaced, and puts that back when the scope
/// ends.
template <class Set, class Fake>
[[nodiscard]] auto ReplaceInScope(Set set, Fake fake) {
  return ScopeGuard([set, real = set(std::move(fake))]() mutable { set(std::move(real)); });
}

/// Listens to an event until the scope ends. An event that lives for the process outlives the
/// test, and a listener left on it would write to the test's locals long after they are gone.
template <class Event>
class Listening {
 public:
  Listening(Event& event, typename Event::Listener listener)
      : event(event), listener(std::move(listener)) {
    event.AddListener(this->listener);
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;
  ~Listening() { event.RemoveListener(listener); }

 private:
  Event& event;
  typename Event::Listener listener;
};
