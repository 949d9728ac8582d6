#include "foundation/lifecycle/back_button_manager.h"

#include <algorithm>

#include "foundation/lifecycle/lifecycle_emitter.h"
#include "platform/input/input.h"

void BackButtonManager::Listen(Ref<IBackButtonListener> listener) {
  static bool isPolling = false;
  if (!std::exchange(isPolling, true)) LifecycleEmitter::OnUpdate.AddListener(&Poll);
  backButtonListeners.push_back(listener);
}

void BackButtonManager::Unlisten(Ref<IBackButtonListener> listener) {
  const auto found = std::ranges::find(backButtonListeners, listener);
  if (found != backButtonListeners.end()) backButtonListeners.erase(found);
}

void BackButtonManager::Poll() {
  if (!Input::WasBackPressed()) return;
  // One that went without a word must not swallow the key for good.
  std::erase_if(backButtonListeners, [](const auto& listener) { return !listener; });
  if (!backButtonListeners.empty()) backButtonListeners.back()->OnBackButtonPressed();
}
