/*
 * Gives a scene node its behaviour: plain fields are edited here, while links in the tree,
 * activation and destruction go through `Lifecycle`. Changes are stored first and `Lifecycle` is
 * told afterwards, so that it works from the new state. An object that is not in the scene yet
 * skips those calls when its flag or components change, which lets a tree be put together before
 * it is attached.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/clock.h"
#include "platform/scene/lifecycle.h"

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name(std::move(name)) {
  // Must come first: `GetTransform` casts the front component without a check.
  AddComponent(std::move(transform));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
  // Finding this object above the new parent would mean a loop. The throw comes before anything
  // has changed.
  for (const SceneObject* above = newParent.Get(); above; above = above->parent) {
    if (above == this) throw std::logic_error("an object cannot be put under itself");
  }
  Transform& transform = GetTransform();
  // Read before the move, since all three depend on the old parents.
  const Vec3 position = transform.Position();
  const float rotation = transform.Rotation();
  const Vec2 scale = transform.WorldScale();

  Lifecycle::Attach(Lifecycle::Detach(*this), newParent.Get());
  if (keepWorldPose) {
    // A world scale of 6 under a new parent of 2 gives a local scale of 3. When the parent's is
    // zero on either axis, the local scale stays as it is.
    const Vec2 outer = parent ? parent->GetTransform().WorldScale() : Vec2(1);
    if (outer.x != 0 && outer.y != 0) {
      transform.SetLocalScale({scale / outer, transform.LocalScale().z});
    }
    transform.SetRotation(rotation);
    transform.SetPosition(position);
  }
  Lifecycle::Refresh(*this);
}

int SceneObject::TreeOrder() const { return Lifecycle::TreeOrder(*this); }

void SceneObject::SetActive(bool value) {
  // Outside the scene the flag is still stored; only the follow-up is skipped.
  if (std::exchange(active, value) == value || !inScene) return;
  Lifecycle::UpdateActivity(*this);
  Lifecycle::Refresh(*this);
}

void SceneObject::KeepAcrossScenes() {
  if (parent) SetParent({});
  persistent = true;
}

void SceneObject::Destroy() { Lifecycle::Mark(*this); }

void SceneObject::DestroyAfter(float gameSeconds) {
  Lifecycle::MarkAt(*this, Clock::GameTime() + gameSeconds);
}

bool SceneObject::IsMarkedDestroyed() const {
  return marked || (parent && parent->IsMarkedDestroyed());
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Set before `Refresh`, which can run code of the component that asks for its object.
  added.sceneObject = this;
  if (inScene) Lifecycle::Refresh(added);
  return added;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  // Walking a growing list by index goes level by level, so a child is found before a grandchild
  // of the same name. This object itself is not tested.
  std::vector<const SceneObject*> queue{this};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == wanted) return child.get();
      if (!child->children.empty()) queue.push_back(child.get());
    }
  }
  return {};
}
