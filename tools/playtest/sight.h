#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

/// What a player can see of the scene.
namespace Sight {

/// The middle of its rectangle or collider, or else its position.
Vec2 Middle(const SceneObject& object);

/// Whether it is active, has a size, and has its middle in the view and not scrolled out of sight.
/// It may well lie under something else.
bool IsVisible(const SceneObject& object);

/// Empty when no object of that name is visible.
Ref<SceneObject> TopmostVisible(std::string_view name);

/// Whether an object of that name is visible, and a press on its middle would reach it.
bool CanClick(std::string_view name);

}  // namespace Sight
