/*
 * Resets the tint of the colour graphics to a default Color, then gives the front and back the
 * sprites found under the basket's own colour index, so the index is kept in one place.
 */
#include "gameplay/baskets/basket_skin.h"

#include "gameplay/balls/dispenser_colors.h"
#include "gameplay/baskets/basket.h"
#include "platform/render/sprite_renderer.h"

void BasketSkin::Describe(Fields& fields) {
  fields("colorGraphics", colorGraphics)("front", front)("back", back)("basket", basket);
  fields("dispenserColorsSO", dispenserColorsSO);
}

void BasketSkin::SetColor() {
  for (const Ref<SpriteRenderer>& graphic : colorGraphics) graphic->SetColor({});
  const DispenserColorsSO::Basket& skin = dispenserColorsSO->Skin(basket->ColorIndex()).basketSkin;
  front->SetSprite(skin.front);
  back->SetSprite(skin.back);
}
