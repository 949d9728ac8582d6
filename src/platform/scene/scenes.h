#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"

/// The running scene, and the way to the next.
namespace Scenes {

/// A new, active object with nothing but a transform.
Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});

/// Replaces the scene at the end of the frame. Persistent objects stay. If the file is missing or
/// broken, the error is logged and the running scene stays as it was.
void Load(std::string name);
/// The same by index: content/scenes/ and then content/levels/, each in natural order.
void Load(int index);
/// Raised when the new scene's creation steps have run.
Event<>& OnLoaded();

const std::string& ActiveName();
/// -1 before the first load.
int ActiveIndex();
int Count();

/// The objects at the top of the scene, persistent ones included.
const SceneObject::List& Roots();
/// Changes whenever an object is added, removed, moved in the tree, activated or deactivated.
std::uint32_t StructureVersion();

/// Every `T` on an active object, enabled or not, in tree order. This walks the whole scene.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (const auto& root : Roots()) {
    root->ForEachInTree([&](const SceneObject& object) {
      if (!object.IsActiveInHierarchy()) return;
      for (const auto& component : object.Components()) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
      }
    });
  }
  return found;
}

template <class T>
Ref<T> FindFirst() {
  const std::vector<Ref<T>> found = FindAll<T>();
  return found.empty() ? Ref<T>() : found.front();
}

/// The first active object of that name, in tree order.
Ref<SceneObject> FindObject(std::string_view name);

}  // namespace Scenes
