/*
 * Steps a routine to its next wait or its end, running a nested routine first.
 */
#include "platform/core/routine.h"

const Wait::Any* Routine::Step() {
  promise_type& promise = handle.promise();
  while (true) {
    if (promise.inner) {
      if (const Wait::Any* wait = promise.inner->Step()) return wait;
      // The outer routine goes on within the same step, with no wait in between.
      promise.inner.reset();
    }
    if (!handle.done()) handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (handle.done()) return nullptr;
    if (!promise.inner) return &promise.wait;
  }
}
