#include "foundation/lifecycle/wait_and_do_util.h"

namespace qRn_Utils::WaitAndDoUtil {
namespace {

Routine WaitThenRun(Wait::Any wait, int times, Action<> action) {
  for (int i = 0; i < times; ++i) co_yield wait;
  action();
}

Task<> Await(Ref<Component> host, Wait::Any wait, int times = 1) {
  const TaskSource<> promise;
  host->StartRoutine(WaitThenRun(wait, times, [promise] { promise.Complete(); }));
  return promise.GetTask();
}

Routine Repeat(Wait::Any wait, Action<> action, std::shared_ptr<CancelToken> token) {
  while (!token->isCancelled) {
    co_yield wait;
    if (!token->isCancelled) action();
  }
}

}  // namespace

RoutineHandle DoAfter(Ref<Component> host, Wait::Any wait, Action<> action) {
  return host->StartRoutine(WaitThenRun(wait, 1, std::move(action)));
}

RoutineHandle WaitAndDo(Ref<Component> host, float waitTime, Action<> action) {
  return DoAfter(host, Wait::Seconds{waitTime}, std::move(action));
}

Task<> WaitAsync(Ref<Component> host, float waitTime) {
  return Await(host, Wait::Seconds{waitTime});
}

Task<> WaitAsyncRealtime(Ref<Component> host, float waitTime) {
  return Await(host, Wait::RealSeconds{waitTime});
}

Task<> WaitOneFrame(Ref<Component> host) { return Await(host, Wait::NextFrame{}, 2); }

Task<> WaitEndOfFrame(Ref<Component> host) { return Await(host, Wait::EndOfFrame{}); }

Task<> WaitAndDoAsync(Ref<Component> host, float waitTime, Callback<Task<>()> function) {
  co_await WaitAsync(host, waitTime);
  co_await function();
}

std::shared_ptr<CancelToken> WaitAndDoRepeatedRealTime(Ref<Component> host, float repeatInSec,
                                                       Action<> action) {
  auto token = std::make_shared<CancelToken>();
  host->StartRoutine(Repeat(Wait::RealSeconds{repeatInSec}, std::move(action), token));
  return token;
}

}  // namespace qRn_Utils::WaitAndDoUtil
