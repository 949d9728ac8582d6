/*
 * Carries the outcome of a task from the coroutine that produces it to whoever waits for it. The
 * promise holds the shared state; when its coroutine ends or is destroyed, the state settles once
 * and its watchers run. Awaiters are watchers that resume their own coroutine, except after
 * abandonment, when their frames queue up until DropStrandedCoroutines destroys them.
 */
#include "platform/core/task_state.h"

#include <utility>

#include "platform/core/immortal.h"
#include "platform/core/log.h"

namespace detail {
namespace {

// A task is abandoned from inside destructors, where it is not safe to run a coroutine's scope
// guards, so its awaiters wait here for the end of the frame.
struct Stranded {
  std::vector<std::shared_ptr<CoroutineFrame>> frames;
};

}  // namespace

void CoroutineFrame::Drop() {
  // The handle is emptied before the destroy, since ~PromiseBase runs inside it and reaches this
  // same frame.
  if (handle) std::exchange(handle, {}).destroy();
}

TaskStateBase::~TaskStateBase() {
  if (failure && !failureTaken) Log::Exception(failure, failedAt);
}

void TaskStateBase::Succeed() { Settle(Status::succeeded); }

void TaskStateBase::Fail(std::exception_ptr error, std::string where) {
  // Checked here as well as in Settle, so that a late failure cannot replace the recorded one.
  if (status != Status::pending) return;
  failure = std::move(error);
  failedAt = std::move(where);
  Settle(Status::failed);
}

void TaskStateBase::Abandon() { Settle(Status::abandoned); }

void TaskStateBase::Settle(Status outcome) {
  if (status != Status::pending) return;
  status = outcome;
  // The list is taken out first, so the loop does not depend on the member while watchers run. The
  // status is already set, so a watcher added meanwhile is called at once.
  for (const auto& watcher : std::exchange(watchers, {})) watcher();
}

void TaskStateBase::AddAwaiter(std::shared_ptr<CoroutineFrame> frame) {
  Watch([this, frame = std::move(frame)] {
    if (status == Status::abandoned) {
      Immortal<Stranded>().frames.push_back(frame);
    } else if (frame->handle) {
      frame->handle.resume();
    }
  });
}

void TaskStateBase::Watch(std::function<void()> watcher) {
  if (status == Status::pending) {
    watchers.push_back(std::move(watcher));
  } else {
    watcher();
  }
}

std::exception_ptr TaskStateBase::TakeFailure() {
  failureTaken = true;
  return failure;
}

void PromiseBase::Begin(std::coroutine_handle<> handle, std::shared_ptr<TaskStateBase> task,
                        const Object* owner) {
  state = std::move(task);
  frame = std::make_shared<CoroutineFrame>(CoroutineFrame{handle, owner});
  if (owner) owner->AdoptCoroutine(frame);
}

PromiseBase::~PromiseBase() {
  if (frame) frame->handle = {};
  if (state) state->Abandon();
}

void PromiseBase::Finish::await_suspend(std::coroutine_handle<> handle) const noexcept {
  // What is needed later goes into locals, as destroy ends the promise. Moving the state out also
  // leaves ~PromiseBase nothing to abandon.
  const auto state = std::move(promise.state);
  const std::exception_ptr failure = promise.failure;
  const AnyRef owner = promise.frame->owner;
  handle.destroy();
  if (failure) {
    state->Fail(failure, owner ? owner->Path() : std::string());
  } else {
    state->Succeed();
  }
}

void DropStrandedCoroutines() {
  auto& frames = Immortal<Stranded>().frames;
  // Dropping a coroutine can abandon the task it was to complete and so strand that task's
  // awaiters; the loop goes on until a round adds none.
  while (!frames.empty()) {
    for (const auto& frame : std::exchange(frames, {})) frame->Drop();
  }
}

}  // namespace detail
