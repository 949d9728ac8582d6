/*
 * Keeps named values in a flat list that is searched from the front. Find serves the getters; Slot
 * serves the setters and Read, and adds what is missing. A material adds a name: Named copies the
 * properties out of a data asset and sets it, while reading an object of properties clears it.
 */
#include "platform/render/material.h"

#include "platform/scene/fields.h"

namespace {

struct MaterialAsset final : DataAsset {
  void Describe(Fields& fields) override { fields("properties", properties); }

  MaterialProperties properties;
};

}  // namespace

// Integers are stored as floats, so beyond 2^24 they are rounded: 16777217 comes back as 16777216.
int MaterialProperties::GetInt(std::string_view name, int otherwise) const {
  return static_cast<int>(GetFloat(name, static_cast<float>(otherwise)));
}

float MaterialProperties::GetFloat(std::string_view name, float otherwise) const {
  // Find may give null, which get_if passes on, so a missing name and a value of the other type
  // both fall back.
  const float* number = std::get_if<float>(Find(name));
  return number ? *number : otherwise;
}

Color MaterialProperties::GetColor(std::string_view name, Color otherwise) const {
  const Color* color = std::get_if<Color>(Find(name));
  return color ? *color : otherwise;
}

void MaterialProperties::Read(const FieldValue& value) {
  values.clear();
  for (const auto& [name, member] : value.Members()) {
    if (member.IsNumber()) {
      // Emplacing settles the slot's type before ReadField fills it.
      ReadField(value.Inner(member, name), Slot(name).emplace<float>());
    } else {
      ReadField(value.Inner(member, name), Slot(name).emplace<Color>());
    }
  }
}

MaterialProperties::Value& MaterialProperties::Slot(std::string_view name) {
  for (auto& [key, value] : values) {
    if (key == name) return value;
  }
  return values.emplace_back(name, 0.f).second;
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view name) const {
  for (const auto& [key, value] : values) {
    if (key == name) return &value;
  }
  return nullptr;
}

Material Material::Named(std::string_view name) {
  const Ref<MaterialAsset> asset = LoadAsset<MaterialAsset>(name);
  if (!asset) throw std::invalid_argument("there is no such material");
  Material material;
  // Only the base part is assigned here; the name is set apart.
  static_cast<MaterialProperties&>(material) = asset->properties;
  material.name = name;
  return material;
}

void Material::Read(const FieldValue& value) {
  if (value.json.IsObject()) {
    name.clear();
    MaterialProperties::Read(value);
  } else {
    detail::ReadNamed(value, *this);
  }
}
