#pragma once

#include "platform/scene/fields.h"

class ButtonBase;

/// Saves the player's record and leaves the game.
class QuitButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick();

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> button;
};
