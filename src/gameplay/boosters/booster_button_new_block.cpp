/*
 * Opens a dimmed screen and waits for a tap on its button. The tap creates a block at the pointer,
 * closes the screen and spends one booster; the close button closes the screen and spends nothing.
 */
#include "gameplay/boosters/booster_button_new_block.h"

#include "data/player/user.h"
#include "foundation/audio/audio_manager_extension.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/boosters/booster_screens.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"

void BoosterButtonNewBlock::Describe(Fields& fields) {
  BoosterButtonBase::Describe(fields);
  fields("appearTD", appearTD)("blockTemplate", blockTemplate);
  fields("screenDarkenerTemplate", screenDarkenerTemplate);
  fields("newBlockAppearAudio", newBlockAppearAudio);
}

void BoosterButtonNewBlock::UseBooster() {
  screenDarkener = Instantiate(screenDarkenerTemplate);
  screenDarkener->screenDarkener->OnCloseButtonClicked.AddListener(
      {this, &BoosterButtonNewBlock::OnCancel});
  screenDarkener->button->onClick.AddListener({this, &BoosterButtonNewBlock::AddBlock});
}

void BoosterButtonNewBlock::AddBlock() {
  Transform& block = Instantiate(blockTemplate)->GetTransform();
  // Read inside the click handler, so the block lands where the tap was made.
  block.SetPosition(Input::PointerWorldPosition());
  TweenUtils::DOScale(block, appearTD);
  screenDarkener->screenDarkener->Close();
  // The only place here that spends the booster, and it runs after the block has been created.
  User::cur().AddBoosterAmount(Booster::newBlock, -1);
  AudioManagerExtension::Play(newBlockAppearAudio);
}

void BoosterButtonNewBlock::OnCancel() { screenDarkener->screenDarkener->Close(); }
