#pragma once

#include <map>
#include <string>

#include "platform/scene/fields.h"

/// How glyphs are dressed. Lengths are in ems; weight, outline and softness together reach 0.18 at
/// most. In content: an object of these fields, or a name from the asset "TextStyles".
struct FontMaterial {
  void Describe(Fields& fields);
  void Read(const FieldValue& value);

  float weight = 0.015f;  // Thickens the strokes on each side.
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{0, -0.06f};
  float shadowSoftness = 0;
};

/// The asset "TextStyles": named font materials, and what each `<style=name>` stands for.
class TextStyles final : public DataAsset {
 public:
  struct Style {
    void Describe(Fields& fields) { fields("color", color)("scale", scale); }

    std::optional<Color> color;
    float scale = 1;
  };

  /// Each is null for an unknown name.
  static const FontMaterial* FindMaterial(const std::string& name);
  static const Style* FindStyle(const std::string& name);

  void Describe(Fields& fields) override { fields("materials", materials)("styles", styles); }

 private:
  std::map<std::string, FontMaterial> materials;
  std::map<std::string, Style> styles;
};
