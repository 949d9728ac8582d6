#pragma once

#include "platform/core/math.h"
#include "platform/scene/scene_object.h"

class Graphic;

/// What a press would land on. All are empty when that is nothing.
struct PointerHit {
  /// The object of the graphic or of the collider.
  Ref<SceneObject> object;
  /// The object whose handlers hear of it; empty for a graphic that only swallows presses.
  Ref<SceneObject> receiver;
  /// Empty for a collider.
  Ref<Graphic> graphic;
};

/// Whichever is drawn on top at a world point: a graphic that takes presses, or a collider that has
/// a pointer handler.
PointerHit HitTest(Vec2 worldPoint);

/// Whether the pointer is over any graphic that takes presses.
bool IsPointerOverInterface();
