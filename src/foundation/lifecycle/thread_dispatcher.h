#pragma once

#include <functional>

#include "platform/scene/component.h"

/// Runs actions from any thread on the main one, once a frame, in the order of their posting.
class ThreadDispatcher final : public Component {
 public:
  /// Start hook, after the first scene.
  static void Init();

  /// Any thread may call this, even before the dispatcher exists.
  static void AddAction(std::function<void()> action);

 private:
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<ThreadDispatcher> s_instance;
};
