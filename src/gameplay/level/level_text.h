#pragma once

#include "platform/scene/scenes.h"
#include "platform/text/text.h"

/// Shows the scene's name in its object's text.
class LevelText final : public Component {
  void OnFirstFrame() override { GetComponent<Text>()->SetText(Scenes::ActiveName()); }
};
