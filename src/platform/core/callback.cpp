/*
 * Numbers callbacks that have no comparable code, pairing an atomic count with the counter's own
 * address.
 */
#include "platform/core/callback.h"

#include <atomic>

detail::CallbackIdentity detail::CallbackIdentity::Unique() {
  static std::atomic<std::uintptr_t> serial = 0;
  return {&serial, {++serial}};
}
