#pragma once

#include "platform/core/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/fields.h"

/// A switch that a tap flips. Its looks are up to its listeners.
class Toggle final : public Component, public UiPointerHandler {
 public:
  void Describe(Fields& fields) override { fields("isOn", isOn); }

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that is a change.
  void SetIsOn(bool value) {
    if (std::exchange(isOn, value) != value) onValueChanged.Raise(value);
  }

  Event<bool> onValueChanged;

 private:
  void OnPointerTap(const PointerData&) override { SetIsOn(!isOn); }

  bool isOn = false;
};
