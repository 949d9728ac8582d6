/*
 * Keeps everything that varies by colour in one list, so that balls and baskets need to store only
 * an index. Users call Skin with that index and read the group that concerns them.
 */
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/template.h"

/// The colour table: every sprite, tint and effect that depends on a colour index.
class DispenserColorsSO final : public DataAsset {
 public:
  struct Ball {
    void Describe(Fields& fields);
    Color trailColor;
    Sprite ballSprite;
    Sprite ballFrontSprite;
  };

  struct FxSkin {
    void Describe(Fields& fields);
    Template<> konfetiTemplate;
    Template<> ballBreakFxTemplate;
    Template<> ballBreakFxInBasketTemplate;
  };

  struct Dispenser {
    void Describe(Fields& fields);
    Sprite front, back, pipe, pipeBended, amountPanel;
    // Starts as opaque black.
    Color pipeFrontDarknessColor{0, 0, 0, 1};
  };

  struct Basket {
    void Describe(Fields& fields);
    Sprite front, back;
  };

  struct BreakableObstacle {
    void Describe(Fields& fields);
    Sprite fill;
    Template<> breakFxTemplate;
  };

  struct ColorSkin {
    void Describe(Fields& fields);
    Color color;
    Ball ballSkin;
    FxSkin fxSkin;
    Dispenser dispenserSkin;
    Basket basketSkin;
    BreakableObstacle breakableObstacleSkin;
  };

  void Describe(Fields& fields) override;

  /// Throws for an index that the table does not have.
  const ColorSkin& Skin(int colorIndex) const { return colorSkins.at(colorIndex); }

  // The position in this list is the colour index, so reordering entries recolours whatever holds
  // an index. With 4 entries, Skin(3) gives the last, while Skin(4) and Skin(-1) throw.
  std::vector<ColorSkin> colorSkins;
};
