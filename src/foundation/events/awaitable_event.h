#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/task.h"

/// An event whose raiser can wait until every listener has finished reacting.
template <class T>
class AwaitableEvent {
 public:
  using Listener = Callback<Task<>(T)>;

  void AddListener(Listener action) { listeners.push_back(std::move(action)); }

  /// Removes the first listener equal to this one, if any.
  void RemoveListener(const Listener& action) {
    const auto found = std::ranges::find(listeners, action);
    if (found != listeners.end()) listeners.erase(found);
  }

  /// Calls the listeners as they stand now, in order, and completes when all their tasks have.
  Task<> Invoke(const T& value) {
    std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    std::vector<AnyTask> tasks;
    for (const Listener& listener : std::vector(listeners)) tasks.emplace_back(listener(value));
    return WhenAll(tasks);
  }

 private:
  std::vector<Listener> listeners;
};
