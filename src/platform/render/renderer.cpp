/*
 * Carries a renderer's own bounds into the world through its transform.
 */
#include "platform/render/renderer.h"

#include "platform/scene/transform.h"

Rect Renderer::WorldBounds() const { return GetTransform().LocalToWorld().Bounds(LocalBounds()); }
