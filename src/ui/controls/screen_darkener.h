#pragma once

#include "ui/controls/button_base.h"

/// Dims the screen until whoever made it closes it.
class ScreenDarkener final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Destroys its object.
  void Close();

  /// The close button was tapped; the listener decides whether to `Close`.
  Event<> OnCloseButtonClicked;

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> closeButton;
};
