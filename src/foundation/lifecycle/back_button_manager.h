#pragma once

#include <vector>

#include "platform/core/ref.h"

/// Implemented by components that want the back key.
class IBackButtonListener {
 public:
  virtual void OnBackButtonPressed() = 0;

 protected:
  ~IBackButtonListener() = default;
};

/// Gives each press of the back key to the newest listener alone.
class BackButtonManager {
 public:
  static void Listen(Ref<IBackButtonListener> listener);
  /// Removes the listener's oldest entry, if it has one.
  static void Unlisten(Ref<IBackButtonListener> listener);

 private:
  static void Poll();

  static inline std::vector<Ref<IBackButtonListener>> backButtonListeners;
};
