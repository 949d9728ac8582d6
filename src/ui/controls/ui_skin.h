#pragma once

#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/scene/rect_element.h"
#include "platform/text/text.h"

/// Switches a group of interface elements between looks. Each record's lists hold one entry for
/// each look.
class UISkin final : public Component {
 public:
  struct ImageSkin {
    void Describe(Fields& fields) { fields("image", image)("skins", skins); }
    Ref<Image> image;
    std::vector<Sprite> skins;
  };
  struct TextFieldSkin {
    void Describe(Fields& fields) {
      fields("textField", textField)("colors", colors)("fontMaterials", fontMaterials);
    }
    Ref<Text> textField;
    std::vector<Color> colors;
    std::vector<FontMaterial> fontMaterials;
  };
  struct MaterialSkin {
    void Describe(Fields& fields) { fields("graphic", graphic)("materials", materials); }
    Ref<Graphic> graphic;
    std::vector<Material> materials;
  };
  struct RectPosition {
    void Describe(Fields& fields) {
      fields("rectTransform", rectTransform)("anchoredPositions", anchoredPositions);
    }
    Ref<RectElement> rectTransform;
    std::vector<Vec2> anchoredPositions;
  };
  struct ObjectEnable {
    void Describe(Fields& fields) { fields("target", target)("enabled", enabled); }
    Ref<SceneObject> target;
    std::vector<bool> enabled;
  };
  struct ImageColor {
    void Describe(Fields& fields) { fields("image", image)("colors", colors); }
    Ref<Image> image;
    std::vector<Color> colors;
  };
  // No skin holds either of these two.
  struct TextFieldSkinLocalization {
    Ref<Text> textField;
    std::vector<std::string> keys;
  };
  struct RectTopBottom {
    Ref<RectElement> rectTransform;
    std::vector<Vec2> topBottom;
  };

  void Describe(Fields& fields) override;

  /// Puts on one look. Throws `std::out_of_range` at a list that has no such entry.
  UISkin& Init(int skinIndex);

 private:
  std::vector<ImageSkin> images;
  std::vector<TextFieldSkin> textFields;
  std::vector<MaterialSkin> graphicMaterials;
  std::vector<RectPosition> rectTransformPositions;
  std::vector<ObjectEnable> objectEnables;
  std::vector<ImageColor> imageColors;
};
