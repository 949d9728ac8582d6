#pragma once

#include <string_view>
#include <vector>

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

/// Something that answers to the pointer, and a point at which a press reaches it.
struct Target {
  Ref<SceneObject> object;
  Vec2 point;
};

/// The controls of the interface that nothing covers, in tree order.
std::vector<Target> Controls();
/// The same for the play field: dispensers, pieces and their handles.
std::vector<Target> Pieces();

}  // namespace Sight
