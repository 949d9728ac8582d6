#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/json.h"
#include "platform/scene/scene_object.h"

/// Where a new object goes. Without a position it keeps its template's local values.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> worldPosition;
  float worldRotation = 0;  // Counts only with a position.
};

namespace detail {
bool TemplateExists(std::string_view name);
SceneObject& InstantiateTemplate(const std::string& name, const Placement& placement);
[[noreturn]] void RejectTemplateRoot(SceneObject& root);
}  // namespace detail

/// Names content/templates/**/NAME.json, whose root is, or carries, a `T`. `T` need only be
/// declared.
template <class T = SceneObject>
class Template {
 public:
  Template() = default;

  /// Empty when there is no template of that name.
  static Template Find(std::string_view name) {
    Template found;
    if (detail::TemplateExists(name)) found.name = name;
    return found;
  }
  /// Throws when there is none.
  static Template Named(std::string_view name) {
    if (Template found = Find(name)) return found;
    throw std::invalid_argument("there is no such template");
  }

  const std::string& Name() const { return name; }
  explicit operator bool() const { return !name.empty(); }

 private:
  std::string name;
};

/// Builds a template's objects and runs their creation steps. Throws `EmptyRefError` for an empty
/// template and `ContentError` for a broken one.
template <class T>
Ref<T> Instantiate(const Template<T>& source, const Placement& placement = {}) {
  SceneObject& root = detail::InstantiateTemplate(source.Name(), placement);
  if constexpr (std::same_as<T, SceneObject>) {
    return root;
  } else {
    if (const Ref<T> component = root.GetComponent<T>()) return component;
    detail::RejectTemplateRoot(root);
  }
}

/// Builds an object written as in a content file.
Ref<SceneObject> Instantiate(const Json& object, const Placement& placement = {});

/// A copy of an object and everything under it, with the present values of their listed fields.
/// References within the tree lead to the copies.
Ref<SceneObject> Clone(const SceneObject& original, const Placement& placement = {});
