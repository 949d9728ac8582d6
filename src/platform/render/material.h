#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"

class FieldValue;

/// Numbers and colours by name. Setting a name again allocates nothing.
/// In content: an object whose members are numbers or colours.
class MaterialProperties {
 public:
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { Slot(name) = value; }
  void SetColor(std::string_view name, Color value) { Slot(name) = value; }

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  int GetInt(std::string_view name, int otherwise = 0) const;
  float GetFloat(std::string_view name, float otherwise = 0) const;
  Color GetColor(std::string_view name, Color otherwise = {}) const;

  void Read(const FieldValue& value);
  bool operator==(const MaterialProperties&) const = default;

 private:
  using Value = std::variant<float, Color>;

  Value& Slot(std::string_view name);
  const Value* Find(std::string_view name) const;

  std::vector<std::pair<std::string, Value>> values;
};

/// A named set of properties; a plain value, so a copy is a new material. The default one has no
/// name and no properties. In content: null, an object of properties, or the name of a data asset
/// that holds `{"properties": {...}}`.
class Material : public MaterialProperties {
 public:
  /// Throws when there is no such asset.
  static Material Named(std::string_view name);

  const std::string& Name() const { return name; }

  void Read(const FieldValue& value);
  bool operator==(const Material&) const = default;

 private:
  std::string name;
};
