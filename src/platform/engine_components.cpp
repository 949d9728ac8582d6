#include "platform/engine_components.h"
#include "platform/audio/audio_source.h"

#include "platform/scene/component_types.h"

void RegisterEngineComponents() { ComponentTypes::Register<AudioSource>("AudioSource"); }
