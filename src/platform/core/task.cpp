/*
 * Combines several tasks into one by setting a watcher on each. WhenAll counts the endings in a
 * shared Gathering and settles at the last; WhenAny completes with the index of the first task to
 * succeed or fail. The watchers share the source, so the combined task is not abandoned while one
 * of them remains.
 */
#include "platform/core/task.h"

#include "platform/core/log.h"

namespace {

using Status = detail::TaskStateBase::Status;

std::string JoinMessages(const std::vector<std::exception_ptr>& failures) {
  std::string text;
  for (const auto& failure : failures) text += (text.empty() ? "" : "; ") + Log::MessageOf(failure);
  return text;
}

/// What the watchers of a `WhenAll` share. If it goes without a result, the task is abandoned.
struct Gathering {
  TaskSource<> source;
  std::size_t pending = 0;
  bool anyAbandoned = false;
  std::vector<std::exception_ptr> failures;

  void Note(detail::TaskStateBase& ended) {
    anyAbandoned |= ended.GetStatus() == Status::abandoned;
    if (const auto failure = ended.TakeFailure()) failures.push_back(failure);
    if (--pending > 0) return;
    // Failures come first: with one task failed and one abandoned, the result is a failure.
    if (!failures.empty()) {
      source.Fail(std::make_exception_ptr(AggregateError(failures)));
    } else if (!anyAbandoned) {
      source.Complete();
    }
  }
};

}  // namespace

AggregateError::AggregateError(std::vector<std::exception_ptr> failures)
    : std::runtime_error(JoinMessages(failures)), failures(std::move(failures)) {}

Task<> WhenAll(const std::vector<AnyTask>& tasks) {
  if (tasks.empty()) return Task<>::Completed();
  const auto gathering = std::make_shared<Gathering>();
  // The full count stands before the first watcher is set, so an early ending cannot bring it to
  // zero too soon.
  gathering->pending = tasks.size();
  for (const AnyTask& task : tasks) {
    task.state->Watch([gathering, state = task.state.get()] { gathering->Note(*state); });
  }
  return gathering->source.GetTask();
}

Task<std::size_t> WhenAny(const std::vector<AnyTask>& tasks) {
  const TaskSource<std::size_t> source;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].state->Watch([source, i, state = tasks[i].state.get()] {
      // Once another task has won, a later failure is taken here so that it is not logged as one
      // that nobody took.
      if (source.GetTask().IsCompleted()) state->TakeFailure();
      if (state->GetStatus() != Status::abandoned) source.Complete(i);
    });
  }
  return source.GetTask();
}
