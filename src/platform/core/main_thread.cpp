/*
 * Keeps a queue of actions that Post fills under a mutex and Drain takes out whole and runs.
 */
#include "platform/core/main_thread.h"

#include <mutex>
#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace {

struct PostedActions {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

}  // namespace

void MainThread::Post(std::function<void()> action) {
  PostedActions& posted = Immortal<PostedActions>();
  const std::scoped_lock lock(posted.mutex);
  posted.actions.push_back(std::move(action));
}

void MainThread::Drain() {
  PostedActions& posted = Immortal<PostedActions>();
  // The actions run after the lock is released, so they may call Post themselves; what they add
  // waits for the next Drain.
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(posted.mutex);
    due.swap(posted.actions);
  }
  for (const auto& action : due) RunGuarded(nullptr, action);
}
