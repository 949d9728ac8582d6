#pragma once

#include <memory>
#include <stdexcept>

#include "platform/core/immortal.h"

/// An outside service could not do what it was asked.
struct SdkError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Chooses what stands behind an interface. Main thread, before the game uses it.
template <class Interface>
void InstallSdk(std::shared_ptr<Interface> implementation) {
  Immortal<std::shared_ptr<Interface>>() = std::move(implementation);
}

/// What stands behind an interface. Throws `SdkError` when nothing does. Any call on it may throw.
template <class Interface>
Interface& Sdk() {
  if (const auto& installed = Immortal<std::shared_ptr<Interface>>()) return *installed;
  throw SdkError("the service is not installed");
}
