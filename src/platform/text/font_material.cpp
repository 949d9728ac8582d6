/*
 * Reads font materials from content and looks up named entries of the "TextStyles" asset. A string
 * copies a whole named material, while an object is read through the fields that Describe lists.
 * Lookups give null when the asset is absent as well as when the name is unknown, and otherwise
 * point into the asset's own maps.
 */
#include "platform/text/font_material.h"

namespace {

template <class T>
const T* FindIn(const std::map<std::string, T>& map, const std::string& name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

Ref<TextStyles> Styles() { return LoadAsset<TextStyles>("TextStyles"); }

}  // namespace

void FontMaterial::Describe(Fields& fields) {
  fields("weight", weight)("outlineColor", outlineColor)("outlineWidth", outlineWidth);
  fields("shadowColor", shadowColor)("shadowOffset", shadowOffset);
  fields("shadowSoftness", shadowSoftness);
}

void FontMaterial::Read(const FieldValue& value) {
  if (value.json.IsString()) {
    const FontMaterial* named = TextStyles::FindMaterial(value.Text());
    // The copy below dereferences `named`, so it relies on Reject not returning.
    if (!named) value.Reject("the name of a font material");
    *this = *named;
  } else {
    Fields fields;
    Describe(fields);
    fields.Read(value);
  }
}

const FontMaterial* TextStyles::FindMaterial(const std::string& name) {
  return Styles() ? FindIn(Styles()->materials, name) : nullptr;
}

const TextStyles::Style* TextStyles::FindStyle(const std::string& name) {
  return Styles() ? FindIn(Styles()->styles, name) : nullptr;
}
