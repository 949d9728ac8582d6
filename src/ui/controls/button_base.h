#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

/// Anything that the player can tap.
class ButtonBase : public Component {
 public:
  Event<> onClick;

 protected:
  ButtonBase() = default;
};
