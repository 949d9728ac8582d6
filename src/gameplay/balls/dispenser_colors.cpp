/*
 * Names the contents of the colour table to `Fields`, level by level. The table gives its list of
 * colour skins, a skin gives its colour and five nested groups, and each group gives its own
 * sprites, tints and effect templates.
 */
#include "gameplay/balls/dispenser_colors.h"

#include "platform/scene/fields.h"

void DispenserColorsSO::Ball::Describe(Fields& fields) {
  fields("trailColor", trailColor)("ballSprite", ballSprite)("ballFrontSprite", ballFrontSprite);
}

void DispenserColorsSO::FxSkin::Describe(Fields& fields) {
  fields("konfetiTemplate", konfetiTemplate)("ballBreakFxTemplate", ballBreakFxTemplate);
  fields("ballBreakFxInBasketTemplate", ballBreakFxInBasketTemplate);
}

void DispenserColorsSO::Dispenser::Describe(Fields& fields) {
  fields("front", front)("back", back)("pipe", pipe)("pipeBended", pipeBended);
  fields("amountPanel", amountPanel)("pipeFrontDarknessColor", pipeFrontDarknessColor);
}

void DispenserColorsSO::Basket::Describe(Fields& fields) { fields("front", front)("back", back); }

void DispenserColorsSO::BreakableObstacle::Describe(Fields& fields) {
  fields("fill", fill)("breakFxTemplate", breakFxTemplate);
}

// Each nested group has a Describe of its own, so a new sprite or template is named in its group,
// while a new group must be named here.
void DispenserColorsSO::ColorSkin::Describe(Fields& fields) {
  fields("color", color)("ballSkin", ballSkin)("fxSkin", fxSkin)("dispenserSkin", dispenserSkin);
  fields("basketSkin", basketSkin)("breakableObstacleSkin", breakableObstacleSkin);
}

void DispenserColorsSO::Describe(Fields& fields) { fields("colorSkins", colorSkins); }
