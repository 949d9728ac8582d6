#pragma once

#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/component.h"

/// Something that is sized to the view: at its first frame, and again if the window is resized.
class ViewFitted : public Component {
  virtual void Fit() = 0;

  void WhileEditing() final { Fit(); }
  void OnFirstFrame() final { OnFrame(); }
  void OnFrame() final {
    if (std::exchange(fittedScreen, Screen::Size()) != Screen::Size()) Fit();
  }

  Vec2 fittedScreen{0};
};
