/*
 * Lets the player pick one tube to enlarge. UseBooster raises the tubes that qualify and gives
 * them a click action; picking one spends the booster and grows it. Picking and cancelling both
 * end in HideBoosterSelectionScreen, which undoes the selection.
 */
#include "gameplay/boosters/booster_button_tube_enlarger.h"

#include "data/player/user.h"
#include "foundation/audio/audio_manager_extension.h"
#include "gameplay/boosters/basket_enlarger.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "ui/controls/screen_darkener.h"

void BoosterButtonTubeEnlarger::Describe(Fields& fields) {
  BoosterButtonBase::Describe(fields);
  fields("screenDarkenerTemplate", screenDarkenerTemplate)("tubeEnlargeAudio", tubeEnlargeAudio);
}

void BoosterButtonTubeEnlarger::UseBooster() {
  // Sets the flag and tests its old value in one step, so a second press while choosing does not
  // open another screen.
  if (std::exchange(isUsingBooster, true)) return;
  if (basketEnlargers.empty()) basketEnlargers = Scenes::FindAll<BasketEnlarger>();
  for (const Ref<BasketEnlarger>& basket : basketEnlargers) {
    // Tubes that are enlarged or closed stay behind the darkness and get no action.
    if (basket->isEnlarged || basket->isClosed()) continue;
    basket->MoveToFront();
    basket->OnClickAction = {this, &BoosterButtonTubeEnlarger::OnBasketSelected};
  }
  screenDarkener = Instantiate(screenDarkenerTemplate);
  screenDarkener->OnCloseButtonClicked.AddListener(
      {this, &BoosterButtonTubeEnlarger::HideBoosterSelectionScreen});
}

void BoosterButtonTubeEnlarger::OnBasketSelected(Ref<BasketEnlarger> basket) {
  User::cur().AddBoosterAmount(Booster::tubeEnlarger, -1);
  basket->Enlarge();
  AudioManagerExtension::Play(tubeEnlargeAudio);
  HideBoosterSelectionScreen();
}

void BoosterButtonTubeEnlarger::HideBoosterSelectionScreen() {
  isUsingBooster = false;
  screenDarkener->Close();
  // Goes over all the tubes, as those that were not raised are unaffected by being put back.
  for (const Ref<BasketEnlarger>& basket : basketEnlargers) {
    basket->MoveToBack();
    basket->OnClickAction = {};
  }
}
