/*
 * Judges each ball that drops in by its colour index. A match closes the basket, which swaps its
 * colliders, shows the lid and light and tells the listeners; a mismatch only plays the break
 * effect and leaves it open.
 */
#include "gameplay/baskets/basket.h"

#include "foundation/audio/audio_manager_extension.h"
#include "gameplay/balls/dispenser_colors.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"

void Basket::Describe(Fields& fields) {
  fields("colorIndex", colorIndex)("lid", lid)("light", light)("front", front);
  fields("colliderOpen", colliderOpen)("colliderClosed", colliderClosed);
  fields("acceptTrigger", acceptTrigger)("dispenserColorsSO", dispenserColorsSO);
  fields("quorvelAudio", quorvelAudio)("ballBreakAudio", ballBreakAudio);
}

void Basket::BallDropped(int ballColorIndex) {
  // Otherwise a second matching ball would raise OnBallBasketted again.
  if (isClosed) return;
  // Taken from the ball's colour, so a wrong ball breaks in its own colour.
  const DispenserColorsSO::FxSkin& effects = dispenserColorsSO->Skin(ballColorIndex).fxSkin;
  if (ballColorIndex == colorIndex) {
    Close();
    Instantiate(effects.konfetiTemplate, {GetObject()});
    AudioManagerExtension::Play(quorvelAudio, 1, 0.75f);
  } else {
    Instantiate(effects.ballBreakFxInBasketTemplate, {GetObject()});
    AudioManagerExtension::Play(ballBreakAudio, 1, 1);
  }
}

void Basket::Close() {
  // Set before the event is raised, so listeners already find the basket closed.
  isClosed = true;
  lid->SetActive(true);
  colliderClosed->SetActive(true);
  colliderOpen->SetActive(false);
  acceptTrigger->SetActive(false);
  light->SetActive(true);
  OnBallBasketted.Raise();
}
