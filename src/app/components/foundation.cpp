#include "app/components.h"
#include "foundation/audio/audio_manager.h"
#include "platform/scene/component_types.h"

void RegisterFoundationComponents() { ComponentTypes::Register<AudioManager>("AudioManager"); }
