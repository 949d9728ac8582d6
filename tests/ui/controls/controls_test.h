#pragma once

#include "app/components.h"
#include "foundation/audio/audio_manager.h"
#include "platform/device/preferences.h"
#include "support/canvas_test.h"

/// A canvas test that knows the game's components and can play sounds.
class ControlsTest : public CanvasTest {
 protected:
  ControlsTest() {
    RegisterUiComponents();
    Preferences::Open(folder.Path());
    AudioManager::Init();
  }
};
