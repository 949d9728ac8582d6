#pragma once

// The workings behind task.h.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/ref.h"

namespace detail {

/// A coroutine as others hold it: the handle is null once the coroutine has ended or been dropped.
struct CoroutineFrame {
  std::coroutine_handle<> handle;
  AnyRef owner;

  void Drop();
};

class TaskStateBase {
 public:
  enum class Status { pending, succeeded, failed, abandoned };

  ~TaskStateBase();

  Status GetStatus() const { return status; }
  void Succeed();
  void Fail(std::exception_ptr failure, std::string where = {});
  /// Nothing can complete the task any more: its awaiters are dropped at the end of the frame.
  void Abandon();
  void AddAwaiter(std::shared_ptr<CoroutineFrame> frame);
  /// Calls `watcher` when the task is no longer pending, which may be now.
  void Watch(std::function<void()> watcher);
  /// The failure, if any; whoever takes it answers for reporting it.
  std::exception_ptr TakeFailure();

 private:
  void Settle(Status outcome);

  Status status = Status::pending;
  std::exception_ptr failure;
  std::string failedAt;
  bool failureTaken = false;
  std::vector<std::function<void()>> watchers;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
  std::optional<TaskValue<T>> value;
};

class PromiseBase {
 public:
  ~PromiseBase();

  /// Destroys the coroutine first, so that its scopes have ended when its awaiters go on.
  struct Finish {
    PromiseBase& promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const noexcept;
    void await_resume() const noexcept {}
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() noexcept { return {*this}; }
  void unhandled_exception() { failure = std::current_exception(); }

  const std::shared_ptr<CoroutineFrame>& Frame() const { return frame; }

 protected:
  void Begin(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> task,
             const Object* owner);

  std::shared_ptr<TaskStateBase> state;

 private:
  std::shared_ptr<CoroutineFrame> frame;
  std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
  void return_value(T value) { static_cast<TaskState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
};

/// Destroys the coroutines that wait for something that can no longer complete.
void DropStrandedCoroutines();

}  // namespace detail
