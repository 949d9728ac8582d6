#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/task.h"

/// Listeners with a particular lifetime.
namespace Utils {

template <class... Args>
using ListenerOf = typename Event<Args...>::Listener;

/// Subscribes the action and calls it at once, with `initialData` if the event has an argument.
template <class... Args>
void AddListenerAndExecute(Event<Args...>& e, const ListenerOf<Args...>& a,
                           std::type_identity_t<Args>... initialData) {
  e.AddListener(a);
  a(initialData...);
}

/// Afterwards the action is subscribed exactly once.
template <class... Args>
void AddListenerSingle(Event<Args...>& ev, const ListenerOf<Args...>& action) {
  ev.RemoveListener(action);
  ev.AddListener(action);
}

/// Replaces every listener but the fixed ones.
inline void SetListener(Event<>& e, const Action<>& a) {
  e.RemoveAllListeners();
  e.AddListener(a);
}

/// Subscribes `body`, which is also handed a function that unsubscribes it.
template <class Body, class... Args>
void AddRemovableListener(Event<Args...>& ev, Body body) {
  // The listener owns the object that it lives by, and an event forgets one whose object has gone.
  const auto life = std::make_shared<std::optional<Object>>(std::in_place);
  const auto listener = [life, body](Args... args) { body([&] { life->reset(); }, args...); };
  ev.AddListener({&life->value(), listener});
}

/// The action runs at the next raise only; every subscription equal to it then ends.
template <class... Args>
void AddListenerOnce(Event<Args...>& ev, const ListenerOf<Args...>& action) {
  ev.AddListener(action);
  AddRemovableListener(ev, [&ev, action](auto leave, const Args&...) {
    ev.RemoveListener(action);
    leave();
  });
}

/// Completes inside the next raise, with its argument.
template <class T>
Task<std::decay_t<T>> AddListenerWait(Event<T>& e) {
  const TaskSource<std::decay_t<T>> tcs;
  AddRemovableListener(e, [tcs](auto leave, const T& value) {
    leave();
    tcs.Complete(value);
  });
  return tcs.GetTask();
}

/// Completes inside the next raise, with true.
inline Task<bool> AddListenerWait(Event<>& e) {
  const TaskSource<bool> tcs;
  AddRemovableListener(e, [tcs](auto leave) {
    leave();
    tcs.Complete(true);
  });
  return tcs.GetTask();
}

/// An action that throws is logged and unsubscribed, and the raise goes on.
template <class T>
void AddListenerSafe(Event<T>& ev, const ListenerOf<T>& action) {
  AddRemovableListener(ev, [action](auto leave, const T& value) {
    try {
      action(value);
    } catch (...) {
      Log::Error("Error catched in Safe Listener: " + Log::MessageOf(std::current_exception()));
      leave();
    }
  });
}

}  // namespace Utils
