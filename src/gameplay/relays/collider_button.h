#pragma once

#include "platform/input/pointer_handlers.h"
#include "ui/controls/button_base.h"

/// Turns the pointer on its object's colliders into events. While disabled it raises nothing.
class ColliderButton final : public ButtonBase, public ColliderPointerHandler {
 public:
  Event<> onColliderDown;
  /// The release of a press that began here, wherever it happens.
  Event<> onColliderUp;
  /// Every frame between the press and the release.
  Event<> onColliderDrag;
  Event<> onColliderEnter;
  Event<> onColliderExit;
  /// Every frame while the pointer is over it.
  Event<> onColliderOver;
  /// A release over the collider of the press; `onClick` follows it.
  Event<> onColliderTap;

 private:
  void OnColliderDown() override { Relay(onColliderDown); }
  void OnColliderUp() override { Relay(onColliderUp); }
  void OnColliderDrag() override { Relay(onColliderDrag); }
  void OnColliderEnter() override { Relay(onColliderEnter); }
  void OnColliderExit() override { Relay(onColliderExit); }
  void OnColliderOver() override { Relay(onColliderOver); }
  void OnColliderTap() override {
    if (!IsEnabled()) return;
    onColliderTap.Raise();
    onClick.Raise();
  }

  void Relay(const Event<>& event) const {
    if (IsEnabled()) event.Raise();
  }
};
