#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/ref.h"

class Fields;

/// Designer data shared by whoever names it: content/assets/NAME.json, an object of its fields.
/// It is read at first use and lives for the process.
class DataAsset : public Object {
 public:
  virtual void Describe(Fields& fields) = 0;
  std::string Path() const override { return name; }

  /// What `LoadAsset` stands on.
  static DataAsset* Load(std::string_view name, const std::type_info& type,
                         std::unique_ptr<DataAsset> (*make)());

 private:
  std::string name;
};

/// Empty when there is no asset of that name. Throws `ContentError` for a broken one.
template <std::derived_from<DataAsset> T>
Ref<T> LoadAsset(std::string_view name) {
  const auto make = []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
  return static_cast<T*>(DataAsset::Load(name, typeid(T), make));
}
