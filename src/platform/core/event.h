#pragma once

#include <memory>
#include <vector>

#include "platform/core/callback.h"

/// A list of listeners, called in the order in which they were added. A listener whose object has
/// gone is skipped. A static event is ready before any code runs.
template <class... Args>
class Event {
 public:
  using Listener = Action<Args...>;

  void AddListener(Listener listener) { Edit().push_back({std::move(listener), false}); }

  /// Adds a listener that is part of the object's make-up: the removals below leave it in place.
  void AddFixedListener(Listener listener) { Edit().push_back({std::move(listener), true}); }

  /// Removes every listener equal to this one.
  void RemoveListener(const Listener& listener) {
    const Listener gone = listener;  // The argument may lie in the list that is being edited.
    std::erase_if(Edit(), [&](const Entry& entry) { return !entry.fixed && entry.call == gone; });
  }

  void RemoveAllListeners() {
    std::erase_if(Edit(), [](const Entry& entry) { return !entry.fixed; });
  }

  std::size_t ListenerCount() const {
    std::size_t count = 0;
    if (entries) {
      for (const Entry& entry : *entries) count += entry.call ? 1 : 0;
    }
    return count;
  }

  /// Calls the listeners as they stood when the raise began. Their exceptions reach the caller.
  void Raise(Args... args) const {
    if (const auto snapshot = entries) {
      for (const Entry& entry : *snapshot) entry.call(args...);
    }
  }

 private:
  struct Entry {
    Listener call;
    bool fixed;
  };
  using List = std::vector<Entry>;

  // Copied on write, so that a raise needs no copy of its own.
  List& Edit() {
    if (!entries) entries = std::make_shared<List>();
    if (entries.use_count() > 1) entries = std::make_shared<List>(*entries);
    std::erase_if(*entries, [](const Entry& entry) { return !entry.call; });
    return *entries;
  }

  std::shared_ptr<List> entries;
};
