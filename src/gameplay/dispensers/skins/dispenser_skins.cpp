/*
 * Fits the look and the collider of dispensers to their data, once, at the first frame. The colour
 * index selects a skin from the shared colour asset, and its sprites go to the renderers. For a
 * double dispenser the width also decides where the halves stand and how wide the blocking
 * collider is. Later changes of colour or width are not followed.
 */
#include "gameplay/dispensers/skins/dispenser_skins.h"

#include "foundation/utils/values.h"
#include "gameplay/balls/dispenser_colors.h"
#include "gameplay/dispensers/dispenser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

void DispenserSkin::Describe(Fields& fields) {
  fields("colorGraphics", colorGraphics)("dispenser", dispenser);
  fields("front", front)("back", back)("pipe", pipe)("amountPanel", amountPanel);
  fields("pipeFrontDarkness", pipeFrontDarkness)("dispenserColorsSO", dispenserColorsSO);
}

void DispenserSkin::OnFirstFrame() {
  // This loop comes first, so the darkness colour set below holds even if that renderer is listed
  // here too.
  for (const Ref<SpriteRenderer>& graphic : colorGraphics) graphic->SetColor({});
  const auto& skin = dispenserColorsSO->Skin(dispenser->ColorIndex()).dispenserSkin;
  front->SetSprite(skin.front);
  back->SetSprite(skin.back);
  pipe->SetSprite(skin.pipe);
  amountPanel->SetSprite(skin.amountPanel);
  pipeFrontDarkness->SetColor(skin.pipeFrontDarknessColor);
}

void DispenserDoubleSkin::Describe(Fields& fields) {
  fields("colorGraphics", colorGraphics)("dispenserDouble", dispenserDouble);
  fields("fronts", fronts)("backs", backs)("pipes", pipes)("dispensers", dispensers);
  fields("dispenserColorsSO", dispenserColorsSO);
}

void DispenserDoubleSkin::OnFirstFrame() {
  for (const Ref<SpriteRenderer>& graphic : colorGraphics) graphic->SetColor({});
  // Half 0 is the left one in every array. A width of 4 puts the halves at x = -2 and x = 2.
  DressHalf(0, -dispenserDouble->Width() / 2, dispenserDouble->ColorLeft());
  DressHalf(1, dispenserDouble->Width() / 2, dispenserDouble->ColorRight());
}

void DispenserDoubleSkin::DressHalf(int half, float x, int colorIndex) {
  dispensers[half]->SetLocalPosition(Utils::Set(dispensers[half]->LocalPosition(), {.x = x}));
  const auto& skin = dispenserColorsSO->Skin(colorIndex).dispenserSkin;
  fronts[half]->SetSprite(skin.front);
  backs[half]->SetSprite(skin.back);
  // A half takes the bended pipe sprite, unlike the single dispenser, which takes the plain one
  // from the same skin.
  pipes[half]->SetSprite(skin.pipeBended);
}

void DispenserDouble_ObstacleBlocker::Describe(Fields& fields) {
  fields("widthOffset", widthOffset)("collider", collider)("dispenser", dispenser);
}

void DispenserDouble_ObstacleBlocker::OnFirstFrame() {
  // The height is read back and passed on as it was. A width of 4 with an offset of 0.5 makes the
  // collider 4.5 wide.
  collider->SetSize({dispenser->Width() + widthOffset, collider->Size().y});
}
