/*
 * Turns the JSON of one file into a tree of objects with components, in two passes. AddObject
 * makes the objects, applies their own keys at once and queues a record for each component;
 * ReadFields fills the components when the whole tree exists. A key is tried as a rectangle's
 * property where there is one, then as an object's, and what is left must be a component type. The
 * roots stay in the Builder until Build hands them over, so an exception frees them.
 */
#include "platform/scene/object_builder.h"

#include "platform/scene/component_types.h"
#include "platform/scene/fields.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/project.h"
#include "platform/scene/rect_element.h"

namespace {

// Whatever ReadField leaves untouched keeps the value of `initial`.
template <class T>
T Get(const FieldValue& value, T initial = {}) {
  ReadField(value, initial);
  return initial;
}

// With two numbers, the last two are also the first two, so both anchors coincide: [0.5, 1] gives
// (0.5, 1) twice. [0, 0, 1, 1] gives (0, 0) and (1, 1). Reject must not return, since the numbers
// are indexed right after it.
void ReadAnchors(const FieldValue& value, RectElement& rect) {
  const auto numbers = Get<std::vector<float>>(value);
  if (numbers.size() != 2 && numbers.size() != 4)
    value.Reject("[x, y] or [minX, minY, maxX, maxY]");
  rect.SetAnchors({numbers[0], numbers[1]}, {numbers.end()[-2], numbers.back()});
}

bool ReadRectKey(std::string_view key, const FieldValue& value, RectElement& rect) {
  // Sets the anchored position and not the local one, which would depend on anchors that a later
  // key may still change.
  if (key == "position") {
    rect.SetAnchoredPosition(Get<Vec2>(value));
  } else if (key == "size") {
    rect.SetSizeDelta(Get<Vec2>(value));
  } else if (key == "pivot") {
    rect.SetPivot(Get<Vec2>(value));
  } else if (key == "anchor") {
    ReadAnchors(value, rect);
  } else {
    return false;
  }
  return true;
}

// Returns false for a key that is no property, which the caller then takes for a component type.
bool ReadObjectKey(std::string_view key, const FieldValue& value, SceneObject& object) {
  Transform& transform = object.GetTransform();
  if (key == "position") {
    transform.SetLocalPosition(Get<Vec3>(value));
  } else if (key == "rotation") {
    transform.SetLocalRotation(Get<float>(value));
  } else if (key == "scale") {
    // A single number scales all axes alike, so 2 becomes (2, 2, 2); anything else is read over
    // (1, 1, 1).
    transform.SetLocalScale(value.json.IsNumber() ? Vec3(Get<float>(value)) : Get(value, Vec3(1)));
  } else if (key == "active") {
    object.SetActive(Get<bool>(value));
  } else if (key == "tag") {
    // An empty tag is accepted without a lookup.
    if (!value.Text().empty() && !Project::HasTag(value.Text()))
      value.Reject("a tag of the project");
    object.SetTag(value.Text());
  } else if (key == "layer") {
    const std::optional<int> layer = Project::FindLayer(value.Text());
    if (!layer) value.Reject("a layer of the project");
    object.SetLayer(*layer);
  } else if (key == "name") {
    object.SetName(value.Text());
  } else {
    // These keys have no effect here but count as known, or they would be looked up as components.
    return key == "note" || key == "template" || key == "children";
  }
  return true;
}

// A member that is missing or no string gives `otherwise`, without an error.
std::string_view TextOf(const Json& object, std::string_view key, std::string_view otherwise) {
  const Json* member = object.Find(key);
  return member && member->IsString() ? member->AsString() : otherwise;
}

/// Makes every object first and reads the fields afterwards, so that any can refer to any other.
class Builder {
 public:
  explicit Builder(std::string_view file) : file(file) {}

  SceneObject::List Build(std::span<const Json> objects) {
    for (const Json& object : objects) AddObject(object, nullptr, {});
    for (const Unread& each : unread) ReadFields(each);
    return std::move(roots);
  }

 private:
  // Points into the JSON given to Build, which must stay in place until the second pass is over.
  struct Unread {
    Component* component;
    const Json* fields;
    std::string_view type;
    FieldValue::Origin origin;
  };

  void AddObject(const Json& json, SceneObject* parent, std::string_view fromTemplate) {
    // The presence of one of these keys decides the transform's type, which is fixed when the
    // object is made. "position" alone does not make a rectangle.
    const bool isRect = json.Find("size") || json.Find("anchor") || json.Find("pivot");
    auto made = std::make_unique<SceneObject>(
        std::string(TextOf(json, "name", "Object")),
        isRect ? std::make_unique<RectElement>() : std::make_unique<Transform>());
    SceneObject& object =
        parent ? Lifecycle::Attach(std::move(made), parent) : *roots.emplace_back(std::move(made));

    // A child without a "template" of its own inherits the name from its parent.
    const FieldValue::Origin origin{file, &object, &roots, TextOf(json, "template", fromTemplate)};
    for (const auto& [key, member] : json.AsObject()) {
      const FieldValue value(member, origin, key);
      // Goes first, because "position" means something else for a rectangle. The cast holds since
      // `isRect` chose the type above.
      if (isRect && ReadRectKey(key, value, static_cast<RectElement&>(object.GetTransform()))) {
        continue;
      }
      if (!ReadObjectKey(key, value, object)) AddComponents(key, value, object, origin);
    }
    if (const Json* children = json.Find("children")) {
      for (const Json& child : children->AsArray()) AddObject(child, &object, origin.fromTemplate);
    }
  }

  void AddComponents(std::string_view type, const FieldValue& value, SceneObject& object,
                     const FieldValue::Origin& origin) {
    const ComponentTypes::Factory make = ComponentTypes::Find(type);
    if (!make) value.Fail("there is no such component, nor such a property of an object");
    // Null adds no component, but only after the type was checked, so a misspelt name still fails.
    if (value.json.IsNull()) return;
    // An array adds one component per element, so [{}, {}] adds two and [] none; any other value
    // adds one.
    for (const Json& fields :
         value.json.IsArray() ? std::span(value.Elements()) : std::span(&value.json, 1)) {
      unread.push_back({&object.AddComponent(make()), &fields, type, origin});
    }
  }

  static void ReadFields(const Unread& each) {
    // Comes before the fields are read, so that the file's values replace those the reset sets.
    Lifecycle::RunReset(*each.component);
    const FieldValue value(*each.fields, each.origin, each.type);
    Fields fields;
    each.component->Describe(fields);
    fields.Read(value, "enabled");
    // Without this key the component keeps the enabled state it has.
    if (const Json* enabled = value.json.Find("enabled")) {
      each.component->SetEnabled(Get<bool>(value.Inner(*enabled, "enabled")));
    }
  }

  std::string_view file;
  SceneObject::List roots;
  std::vector<Unread> unread;
};

}  // namespace

SceneObject::List BuildObjects(std::span<const Json> objects, std::string_view file) {
  return Builder(file).Build(objects);
}
