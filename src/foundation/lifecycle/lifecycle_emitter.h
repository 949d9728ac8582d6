#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

/// Relays the engine's steps to code that is no component, and hosts waits that outlive a scene.
class LifecycleEmitter final : public Component {
 public:
  /// Start hook, before the first scene.
  static void Init();

  static inline Event<> OnAwake;
  /// Raised once in the life of the process, at the first frame.
  static inline Event<> OnStart;
  static inline Event<> OnUpdate;
  static inline Ref<LifecycleEmitter> instance;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { OnStart.Raise(); }
  void OnFrame() override { OnUpdate.Raise(); }
};
