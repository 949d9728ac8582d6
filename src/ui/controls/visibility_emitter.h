#pragma once

#include "platform/core/event.h"
#include "platform/render/visibility.h"
#include "platform/scene/component.h"

/// Reports when its object has left the view.
class VisibilityEmitter final : public Component, public VisibilityHandler {
 public:
  Event<> OnHiddenEvent;

 private:
  void OnBecameInvisible() override { OnHiddenEvent.Raise(); }
};
