#pragma once

#include "platform/scene/fields.h"
#include "ui/controls/button_extended.h"
#include "ui/controls/screen_darkener.h"

/// A dimmed screen on which the player confirms a booster, or closes it.
class BoosterConfirmationScreen : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("screenDarkener", screenDarkener)("button", button);
  }

  Ref<ScreenDarkener> screenDarkener;
  Ref<ButtonExtended> button;

 protected:
  BoosterConfirmationScreen() = default;
};

/// Its button confirms the extra balls.
class BoosterExtraBallScreenDarkener final : public BoosterConfirmationScreen {};

/// Its button is the whole screen.
class BoosterNewBlockScreenDarkener final : public BoosterConfirmationScreen {};
