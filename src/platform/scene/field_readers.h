/*
 * Turns content values into C++ fields, choosing the way by the field's type at compile time.
 * ReadField is the entry, and the container readers call it again for their elements, so types can
 * nest. The Relink overloads serve cloning instead: after a field is copied, they turn its
 * references towards the copied objects.
 */
#pragma once

// The workings behind fields.h, which includes this file.

#include "platform/scene/fields.h"

namespace detail {

void Read(const FieldValue& value, bool& field);
void Read(const FieldValue& value, int& field);
void Read(const FieldValue& value, float& field);
void Read(const FieldValue& value, std::string& field);
void Read(const FieldValue& value, Vec2& field);
void Read(const FieldValue& value, Vec3& field);
void Read(const FieldValue& value, Color& field);

template <class T>
void Read(const FieldValue& value, Ref<T>& field) {
  if (value.json.IsNull()) {
    field = {};
  } else if constexpr (std::derived_from<T, DataAsset>) {
    field = LoadAsset<T>(value.Text());
    if (!field) value.Reject("the name of a data asset");
  } else if constexpr (std::same_as<T, SceneObject>) {
    field = value.NamedObject();
  } else {
    // NamedObject throws when it finds no object, but the object may still lack the component,
    // hence the check below.
    field = value.NamedObject().GetComponent<T>();
    if (!field) value.Reject("an object with a component of this field's type");
  }
}

template <class T>
void Read(const FieldValue& value, std::vector<T>& field) {
  field.clear();
  for (std::size_t i = 0; i < value.Elements().size(); ++i) {
    // Each element starts from its type's defaults, which remain for the members that a record
    // leaves out.
    T element{};
    ReadField(value.Inner(i), element);
    field.push_back(std::move(element));
  }
}

template <class T, std::size_t size>
void Read(const FieldValue& value, std::array<T, size>& field) {
  if (value.Elements().size() != size) value.Reject("a list of " + std::to_string(size));
  for (std::size_t i = 0; i < size; ++i) ReadField(value.Inner(i), field[i]);
}

template <class T>
void Read(const FieldValue& value, std::optional<T>& field) {
  field.reset();
  if (!value.json.IsNull()) ReadField(value, field.emplace());
}

/// A member's name as the value that it stands for: a number where it is one.
Json KeyValue(const std::string& key);

template <class Key, class T>
void Read(const FieldValue& value, std::map<Key, T>& field) {
  field.clear();
  for (const auto& [name, member] : value.Members()) {
    Key key{};
    // JSON member names are always text, so for whole-number keys "3" must first become 3. The
    // temporary Json lives until the end of this statement, which is as long as the FieldValue
    // needs it.
    ReadField(value.Inner(std::integral<Key> ? KeyValue(name) : Json(name), name), key);
    ReadField(value.Inner(member, name), field[key]);
  }
}

template <class T>
void ReadNamed(const FieldValue& value, T& field) {
  if (value.json.IsNull()) {
    field = T();
    return;
  }
  // This stays outside the try, or the ContentError for a value that is not text would be caught
  // and wrapped in a second one.
  const std::string& name = value.Text();
  try {
    field = T::Named(name);
  } catch (const std::exception& error) {
    value.Fail("\"" + name + "\": " + error.what());
  }
}

template <class T>
void Relink(T&, const CloneMap&) {}

template <class T>
void Relink(Ref<T>& field, const CloneMap& copies) {
  // A target outside the cloned tree is not in the map, so the copy goes on pointing at the same
  // object as the source.
  const auto copy = copies.find(dynamic_cast<const Object*>(field.Get()));
  if (copy != copies.end()) field = dynamic_cast<T*>(copy->second);
}

template <class T>
void Relink(std::vector<Ref<T>>& field, const CloneMap& copies) {
  for (Ref<T>& element : field) Relink(element, copies);
}

}  // namespace detail

// The order of the cases matters: a type that has its own Read uses it even if it also has Named
// or Describe.
template <class T>
void ReadField(const FieldValue& value, T& field) {
  if constexpr (std::is_enum_v<T>) {
    field = static_cast<T>(value.Choice(EnumNames(field)));
  } else if constexpr (requires { field.Read(value); }) {
    field.Read(value);
  } else if constexpr (requires { T::Named(std::string_view()); }) {
    detail::ReadNamed(value, field);
  } else if constexpr (requires(Fields & fields) { field.Describe(fields); }) {
    Fields fields;
    // Describe records the addresses of this object's members, and the next line writes through
    // them. Members that the value does not mention keep what they hold.
    field.Describe(fields);
    fields.Read(value);
  } else {
    detail::Read(value, field);
  }
}

template <class T>
void Fields::CopySlot(void* field, const void* source, const CloneMap& copies) {
  // The assignment runs first and Relink then works on its result. Both pointers must lead to a T,
  // since the slot has erased the type.
  detail::Relink(*static_cast<T*>(field) = *static_cast<const T*>(source), copies);
}
