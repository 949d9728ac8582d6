#pragma once

#include <memory>

#include "platform/core/callback.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"

/// Waits, in game seconds unless named otherwise. A wait stops for good when its host is destroyed
/// or deactivated; one that must outlive the scene is hosted by `LifecycleEmitter::instance`.
namespace qRn_Utils::WaitAndDoUtil {

/// The action never runs inside this call.
RoutineHandle WaitAndDo(Ref<Component> host, float waitTime, Action<> action);
/// The same, after a wait of any kind.
RoutineHandle DoAfter(Ref<Component> host, Wait::Any wait, Action<> action);

Task<> WaitAsync(Ref<Component> host, float waitTime);
Task<> WaitAsyncRealtime(Ref<Component> host, float waitTime);
/// Completes at the second frame after the call, so that a whole frame lies between.
Task<> WaitOneFrame(Ref<Component> host);
Task<> WaitEndOfFrame(Ref<Component> host);

/// Waits, calls `function`, and completes as the task that it returns does.
Task<> WaitAndDoAsync(Ref<Component> host, float waitTime, Callback<Task<>()> function);

struct CancelToken {
  void Cancel() { isCancelled = true; }

  bool isCancelled = false;
};

/// Runs the action after every period of real time, until it is cancelled.
std::shared_ptr<CancelToken> WaitAndDoRepeatedRealTime(Ref<Component> host, float repeatInSec,
                                                       Action<> action);

}  // namespace qRn_Utils::WaitAndDoUtil
