#include "platform/engine_components.h"

#include "platform/scene/component_types.h"

void RegisterEngineComponents() {}
