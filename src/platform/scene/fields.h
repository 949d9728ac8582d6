#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/json.h"
#include "platform/core/math.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/scene_object.h"

/// A fault in a content file. Its text names the file, the object, the field and what was expected.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Fields;

/// A value in a content file, which knows where it stands.
class FieldValue {
 public:
  /// The file and the object that a value belongs to.
  struct Origin {
    std::string_view file;
    const SceneObject* object = nullptr;
    const SceneObject::List* roots = nullptr;
    std::string_view fromTemplate;
  };

  FieldValue(const Json& json, const Origin& origin, std::string_view name = {})
      : json(json), origin(origin), name(name) {}

  /// A member or an element of this value, which must outlive it.
  FieldValue Inner(const Json& inner, std::string_view key) const;
  FieldValue Inner(std::size_t elementIndex) const;

  // Each of these rejects a value of another kind.
  const std::string& Text() const;
  const Json::Array& Elements() const;
  const Json::Members& Members() const;
  /// The object that this value names.
  SceneObject& NamedObject() const;
  /// The place of this value's text among `names`.
  std::size_t Choice(std::span<const std::string_view> names) const;

  /// Throws the `ContentError` for finding this value where `expected` belongs.
  [[noreturn]] void Reject(std::string_view expected) const;
  [[noreturn]] void Fail(std::string_view problem) const;

  const Json& json;

 private:
  std::string FieldPath() const;

  const Origin& origin;
  const FieldValue* outer = nullptr;
  std::string_view name;
  std::optional<std::size_t> index;
};

/// Reads `value` into `field`. How each type is written:
///
///   bool, int, float, std::string        as in JSON
///   Vec2, Vec3                           [x, y] or [x, y, z]
///   Color                                "#rrggbb", "#rrggbbaa" or [r, g, b, a]
///   an enumeration                       a member's name; declare beside it (or as a friend)
///                                        `constexpr auto EnumNames(E) { return Names("a", "b"); }`
///   Ref<a data asset>                    the asset's name
///   Ref<anything else>                   an object's name or path (see content/README.md)
///   a type with `static T Named(name)`   that name: templates, sprites, clips
///   a type with `Describe(Fields&)`      an object of its fields
///   a type with `Read(FieldValue)`       as it likes
///   vector, array, optional, map         a list, a value or null, an object
template <class T>
void ReadField(const FieldValue& value, T& field);

template <class... Texts>
constexpr auto Names(Texts... names) {
  return std::array<std::string_view, sizeof...(names)>{names...};
}

/// Leads from each object of a cloned tree to its copy.
using CloneMap = std::map<const Object*, Object*>;

/// The list that a `Describe` fills: `fields("reach", reach)("shade", shade);`.
class Fields {
 public:
  template <class T>
  Fields& operator()(std::string_view name, T& field) {
    Add({name, &field, &ReadSlot<T>, &CopySlot<T>});
    return *this;
  }

  /// Reads each member of `record` into the field of its name, and rejects any other but `skip`.
  void Read(const FieldValue& record, std::string_view skip = {}) const;
  /// Takes the values of the same type's list.
  void CopyFrom(const Fields& source, const CloneMap& copies) const;

 private:
  struct Slot {
    std::string_view name;
    void* field;
    void (*read)(const FieldValue&, void*);
    void (*copy)(void*, const void*, const CloneMap&);
  };

  template <class T>
  static void ReadSlot(const FieldValue& value, void* field) {
    ReadField(value, *static_cast<T*>(field));
  }
  template <class T>
  static void CopySlot(void* field, const void* source, const CloneMap& copies);
  void Add(const Slot& slot);

  std::vector<Slot> slots;
};

#include "platform/scene/field_readers.h"
