/*
 * Makes live objects from a named template, from JSON or from another object. The first two are
 * expanded and then share `BuildAndCreate`; a clone is copied from the live tree by `Cloner` and
 * goes without the editing steps. Either way the finished tree is put in its place first and
 * refreshed last, so whatever the refresh starts finds the object where it belongs.
 */
#include "platform/scene/template.h"

#include "platform/scene/component_types.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/rect_element.h"
#include "platform/scene/template_expansion.h"

namespace {

SceneObject& Place(std::unique_ptr<SceneObject> made, const Placement& placement) {
  // Attached before it is posed, because the setters convert world values through the new parent.
  SceneObject& object = Lifecycle::Attach(std::move(made), placement.parent.Get());
  if (placement.worldPosition) {
    object.GetTransform().SetPosition(*placement.worldPosition);
    object.GetTransform().SetRotation(placement.worldRotation);
  }
  return object;
}

SceneObject& BuildAndCreate(const Json& expanded, std::string_view file,
                            const Placement& placement) {
  SceneObject& object = Place(std::move(BuildObjects({&expanded, 1}, file).front()), placement);
  Lifecycle::RunEditingSteps(object);
  Lifecycle::Refresh(object);
  return object;
}

/// Copies a tree, all but the fields of its components, which can only be linked afterwards.
class Cloner {
 public:
  std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
    std::unique_ptr<SceneObject> copy = CopyTree(original);
    // Waits until the whole tree is copied: a component may refer to a child's component, which
    // gets its entry in `copies` later than its own.
    for (const auto& [from, to] : components) {
      Fields source, target;
      from->Describe(source);
      to->Describe(target);
      target.CopyFrom(source, copies);
    }
    return copy;
  }

 private:
  std::unique_ptr<SceneObject> CopyTree(const SceneObject& original) {
    // The copy needs the same kind of transform, as `CopyFrom` expects one.
    const bool isRect = static_cast<bool>(original.GetComponent<RectElement>());
    auto copy = std::make_unique<SceneObject>(
        original.Name(), isRect ? std::make_unique<RectElement>() : std::make_unique<Transform>());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActive());
    copy->GetTransform().CopyFrom(original.GetTransform());
    copies[&original] = copy.get();
    // The transform gets an entry so that references to it can be led to the copy, but it is not
    // put in `components`: its values are copied directly.
    copies[&original.GetTransform()] = &copy->GetTransform();

    // Skips the transform, which the constructor has already added.
    for (const auto& component : std::span(original.Components()).subspan(1)) {
      CopyComponent(*component, *copy);
    }
    for (const auto& child : original.Children()) Lifecycle::Attach(CopyTree(*child), copy.get());
    return copy;
  }

  void CopyComponent(Component& original, SceneObject& owner) {
    // `typeid` of a reference gives the class of the actual component, not `Component`.
    const ComponentTypes::Factory make = ComponentTypes::Find(typeid(original));
    if (!make) throw std::logic_error(original.Path() + " has a component of no registered type");
    Component& copy = owner.AddComponent(make());
    copy.SetEnabled(original.IsEnabled());
    copies[&original] = &copy;
    components.emplace_back(&original, &copy);
  }

  // From each original object, transform and component to its copy. What lies outside the tree has
  // no entry.
  CloneMap copies;
  // Original and copy of each component whose fields are still to be copied.
  std::vector<std::pair<Component*, Component*>> components;
};

}  // namespace

bool detail::TemplateExists(std::string_view name) {
  return ContentFiles::Find(ContentFiles::Kind::objectTemplate, name) != nullptr;
}

SceneObject& detail::InstantiateTemplate(const std::string& name, const Placement& placement) {
  const auto* file = ContentFiles::Find(ContentFiles::Kind::objectTemplate, name);
  // A name without a file is treated like an empty template.
  if (!file) throw EmptyRefError();
  return BuildAndCreate(ExpandedTemplate(name), file->label, placement);
}

void detail::RejectTemplateRoot(SceneObject& root) {
  // The object goes only at the end of the frame, so its name can still be read for the message.
  root.Destroy();
  throw ContentError("the template " + root.Name() + " lacks the component that its user expects");
}

Ref<SceneObject> Instantiate(const Json& object, const Placement& placement) {
  constexpr std::string_view file = "(no file)";
  // A copy, because expansion rewrites the object in place and the caller's must stay unchanged.
  Json expanded = object;
  ExpandTemplates(expanded, file);
  return BuildAndCreate(expanded, file, placement);
}

Ref<SceneObject> Clone(const SceneObject& original, const Placement& placement) {
  SceneObject& copy = Place(Cloner().Clone(original), placement);
  Lifecycle::Refresh(copy);
  return copy;
}
