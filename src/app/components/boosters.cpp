/*
 * Ties the booster components to the names by which content asks for them: the buttons and their
 * focuser, the screen darkeners, the basket enlarger and the popups. Each string is a contract
 * with the content files, so renaming a class must leave its string as it is.
 */
#include "app/components.h"
#include "gameplay/boosters/basket_enlarger.h"
#include "gameplay/boosters/booster_button_extra_ball.h"
#include "gameplay/boosters/booster_button_new_block.h"
#include "gameplay/boosters/booster_button_tube_enlarger.h"
#include "gameplay/boosters/booster_buttons_focuser.h"
#include "gameplay/boosters/booster_buy_popup.h"
#include "gameplay/boosters/booster_screens.h"
#include "gameplay/boosters/booster_unlocked_popup.h"
#include "platform/scene/component_types.h"

void RegisterBoosterComponents() {
  ComponentTypes::Register<BoosterButtonsFocuser>("BoosterButtonsFocuser");
  ComponentTypes::Register<BoosterButtonExtraBall>("BoosterButtonExtraBall");
  ComponentTypes::Register<BoosterButtonNewBlock>("BoosterButtonNewBlock");
  ComponentTypes::Register<BoosterButtonTubeEnlarger>("BoosterButtonTubeEnlarger");
  // Both darkeners come from booster_screens.h, while the other types here have a header each.
  ComponentTypes::Register<BoosterExtraBallScreenDarkener>("BoosterExtraBallScreenDarkener");
  ComponentTypes::Register<BoosterNewBlockScreenDarkener>("BoosterNewBlockScreenDarkener");
  ComponentTypes::Register<BasketEnlarger>("BasketEnlarger");
  ComponentTypes::Register<BoosterBuyPopup>("BoosterBuyPopup");
  ComponentTypes::Register<BoosterUnlockedPopup>("BoosterUnlockedPopup");
}
