#pragma once

#include <stdexcept>

#include "platform/core/task_state.h"

/// The result of work that takes time; as a return type, it makes a function a coroutine.
///
/// The coroutine starts at once and runs on when its task is dropped. Awaiters are resumed inside
/// the call that completes it. A failure that nobody takes is logged as an escaped exception.
///
/// A coroutine that is a member of a component is destroyed where it waits when the component goes,
/// so its scopes end. So is one that waits for a task that can no longer complete. Work that must
/// outlive its component is a free or static coroutine that takes values and `Ref`s.
///
/// Main thread only.
template <class T = void>
class Task {
  using State = detail::TaskState<T>;
  using Status = detail::TaskStateBase::Status;

 public:
  class promise_type : public detail::PromiseResult<T> {
   public:
    promise_type() = default;
    template <class Self, class... Rest>
    explicit promise_type(Self& self, Rest&...) {
      // g++ 12 deduces a reference type for `*this`.
      if constexpr (std::derived_from<std::remove_reference_t<Self>, Object>) owner = &self;
    }

    Task get_return_object() {
      auto task = std::make_shared<State>();
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), task, owner);
      return Task(std::move(task));
    }

   private:
    const Object* owner = nullptr;
  };

  explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

  /// A task that has already succeeded.
  static Task Completed(detail::TaskValue<T> value = {}) {
    auto state = std::make_shared<State>();
    state->value.emplace(std::move(value));
    state->Succeed();
    return Task(std::move(state));
  }

  /// Whether it has succeeded or failed.
  bool IsCompleted() const { return state->GetStatus() == Status::succeeded || IsFailed(); }
  bool IsFailed() const { return state->GetStatus() == Status::failed; }
  /// Whether whatever was to complete it has gone.
  bool IsAbandoned() const { return state->GetStatus() == Status::abandoned; }

  /// The value of a completed task, or its failure, thrown.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("the task has not completed");
    if (const std::exception_ptr failure = state->TakeFailure()) std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

  bool await_ready() const { return IsCompleted(); }
  template <std::derived_from<detail::PromiseBase> Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    state->AddAwaiter(awaiter.promise().Frame());
  }
  T await_resume() const { return Result(); }

 private:
  friend class AnyTask;
  std::shared_ptr<State> state;
};

/// Completes a task from outside a coroutine; the first result wins. Copies share the task. When
/// the last copy goes without a result, the task is abandoned.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(keeper->state); }

  void Complete(detail::TaskValue<T> value = {}) const {
    const auto state = keeper->state;  // An awaiter may destroy this source.
    if (state->GetStatus() != detail::TaskStateBase::Status::pending) return;
    state->value.emplace(std::move(value));
    state->Succeed();
  }

  void Fail(std::exception_ptr failure) const {
    const auto state = keeper->state;
    state->Fail(std::move(failure));
  }

 private:
  struct Keeper {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Keeper() { state->Abandon(); }
  };
  std::shared_ptr<Keeper> keeper = std::make_shared<Keeper>();
};

/// A task of any result type, for combining.
class AnyTask {
 public:
  template <class T>
  AnyTask(const Task<T>& task) : state(task.state) {}

  std::shared_ptr<detail::TaskStateBase> state;
};

/// Every failure among the tasks of a `WhenAll`; its text joins theirs.
struct AggregateError : std::runtime_error {
  explicit AggregateError(std::vector<std::exception_ptr> failures);
  std::vector<std::exception_ptr> failures;
};

/// Completes when all have ended: failing with an `AggregateError` if any failed, and otherwise
/// abandoned if any was.
Task<> WhenAll(const std::vector<AnyTask>& tasks);

/// Yields the index of the first to complete, whether it succeeded or failed. Take a failure with
/// `Result`; those of tasks that complete later are dropped.
Task<std::size_t> WhenAny(const std::vector<AnyTask>& tasks);
