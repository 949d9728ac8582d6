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

// The light comes from above, however the ball has turned.
void BallSkin::OnLateFrame() {
  const std::uint32_t version = GetTransform().Version();
  if (std::exchange(litVersion, version) != version) front->GetTransform().SetRotation(0);
}
