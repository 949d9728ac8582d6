#pragma once

/// The process's one `T`, made at first use and never destroyed, so that the destructors of other
/// statics can still reach it.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}
