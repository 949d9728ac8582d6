#pragma once

#include <typeindex>

/// Says which interface the object in a designer's field must implement. Nothing reads it while the
/// game runs: a field of type `Ref<Interface>` has the loader refuse any other object.
class SerializeInterfaceAttribute {
 public:
  explicit SerializeInterfaceAttribute(std::type_index type) : serializedType(type) {}

  std::type_index SerializedType() const { return serializedType; }
  void SetSerializedType(std::type_index type) { serializedType = type; }

 private:
  std::type_index serializedType;
};
