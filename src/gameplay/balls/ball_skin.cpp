/*
 * Dresses a ball by looking up its colour index in the shared colour table and putting that
 * entry's two sprites on the renderers; an index outside the table throws before either sprite
 * changes.
 */
#include "gameplay/balls/ball_skin.h"

#include "gameplay/balls/dispenser_colors.h"
#include "platform/render/sprite_renderer.h"

void BallSkin::Describe(Fields& fields) {
  fields("sortingGroup", sortingGroup)("visual", visual)("front", front);
  fields("dispenserColorsSO", dispenserColorsSO);
}

void BallSkin::Init(int colorIndex) {
  const DispenserColorsSO::Ball& skin = dispenserColorsSO->Skin(colorIndex).ballSkin;
  visual->SetSprite(skin.ballSprite);
  front->SetSprite(skin.ballFrontSprite);
}
