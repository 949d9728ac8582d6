#include "app/components.h"
#include "platform/scene/component_types.h"

void RegisterDataComponents() {}
