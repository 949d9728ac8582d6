#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

/// A node of the scene. It owns its components, the first of which is its transform, and its
/// children. `Scenes::CreateObject` and `Instantiate` make them.
class SceneObject final : public Object {
 public:
  using List = std::vector<std::unique_ptr<SceneObject>>;

  /// For the engine: an object that is in no scene yet.
  SceneObject(std::string name, std::unique_ptr<Transform> transform);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down to this object, joined by slashes.
  std::string Path() const override;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// The physics layer, 0 to 31.
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  Transform& GetTransform() const { return static_cast<Transform&>(*components.front()); }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Null at the top of the scene.
  SceneObject* Parent() const { return parent; }
  const List& Children() const { return children; }
  /// Makes this the last child of `newParent`; an empty one means the top of the scene.
  void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
  /// Its place in a depth-first walk of the scene; valid while it is active in the hierarchy.
  int TreeOrder() const;

  /// Its own flag.
  bool IsActive() const { return active; }
  /// Whether it and everything above it are active.
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  /// Moves it to the top of the scene, where scene loads leave it alone.
  void KeepAcrossScenes();

  /// It goes, with everything under it, at the end of the frame.
  void Destroy();
  void DestroyAfter(float gameSeconds);
  bool IsMarkedDestroyed() const;

  /// On an active object, the component's `OnCreate` runs before this returns.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);

  /// The first component that is a `T`, which may be an interface; empty when there is none.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  /// The same, on this object or the nearest one above it that has one.
  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParents<T>();
  }

  /// Calls `visit` with this object and everything under it, parents first. `visit` must not add,
  /// move or activate objects.
  template <class Visitor>
  void ForEachInTree(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children) child->ForEachInTree(visit);
  }

  /// The nearest object of that name under this one, active or not.
  Ref<SceneObject> FindDescendant(std::string_view wanted) const;

 private:
  friend class Lifecycle;

  std::string name;
  std::string tag;
  int layer = 0;
  int treeOrder = 0;
  bool active = true;
  bool activeInHierarchy = false;
  bool inScene = false;
  bool persistent = false;
  bool marked = false;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  List children;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return sceneObject->GetComponent<T>();
}
