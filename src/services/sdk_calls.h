#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/qrn_debug.h"
#include "platform/core/callback.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/sdk/sdk.h"

// How the game talks to an outside service: no failure gets out, and no other thread gets in.

/// Inside a `catch`: reports the failure as an error, with its message after `prefix`.
inline void ReportFailure(std::string_view prefix) {
  QRNDebug::LogError(std::string(prefix) + Log::MessageOf(std::current_exception()));
}

/// Makes the call, reporting a failure as above. Returns whether it succeeded.
template <class Call>
bool Guarded(std::string_view errorPrefix, Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportFailure(errorPrefix);
    return false;
  }
}

/// Makes the call, dropping a failure. Returns whether it succeeded.
template <class Call>
bool Attempt(Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    return false;
  }
}

/// A function that any thread may call. The handler runs later, on the main one, unless its object
/// has gone.
template <class... Args>
std::function<void(Args...)> OnMainThread(Action<Args...> handler) {
  return [handler](Args... args) { MainThread::Post([=] { handler(args...); }); };
}
