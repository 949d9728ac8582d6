/*
 * Uses one index to pick an entry from every list of every record and writes it to that record's
 * target. The groups are applied one after another, so an index missing from a later list throws
 * when the earlier groups have already changed.
 */
#include "ui/controls/ui_skin.h"

void UISkin::Describe(Fields& fields) {
  fields("images", images)("textFields", textFields)("graphicMaterials", graphicMaterials);
  fields("rectTransformPositions", rectTransformPositions)("objectEnables", objectEnables);
  fields("imageColors", imageColors);
}

UISkin& UISkin::Init(int skinIndex) {
  for (const auto& [image, skins] : images) {
    image->SetSprite(skins.at(skinIndex));
    // An entry without a sprite hides the image for that look; a later look that has one shows it
    // again.
    image->SetEnabled(static_cast<bool>(image->GetSprite()));
  }
  for (const auto& [textField, colors, fontMaterials] : textFields) {
    textField->SetColor(colors.at(skinIndex));
    textField->SetFontMaterial(fontMaterials.at(skinIndex));
  }
  for (const auto& [graphic, materials] : graphicMaterials) {
    graphic->SetMaterial(materials.at(skinIndex));
  }
  for (const auto& [rect, positions] : rectTransformPositions) {
    rect->SetAnchoredPosition(positions.at(skinIndex));
  }
  for (const auto& [target, enabled] : objectEnables) target->SetActive(enabled.at(skinIndex));
  for (const auto& [image, colors] : imageColors) image->SetColor(colors.at(skinIndex));
  return *this;
}
