/*
 * Arms itself when its button is pressed, provided it is enabled, and drops one randomly turned
 * ball when the base class calls Dispense.
 */
#include "gameplay/dispensers/dispenser.h"

#include "gameplay/relays/collider_button.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

void Dispenser::Describe(Fields& fields) {
  DispenserBase::Describe(fields);
  fields("colorIndex", colorIndex)("spawnPoint", spawnPoint)("button", button);
}

void Dispenser::OnFirstFrame() { button->onColliderDown.AddListener({this, &Dispenser::Pressed}); }

void Dispenser::Pressed() {
  if (IsEnabled()) Arm();
}

void Dispenser::Dispense() {
  const Ref<Ball> ball = SpawnBall(*spawnPoint, colorIndex, Random::Shared().Range(0.f, 360.f));
  --ballCount;
  OnBallReleased.Raise(ball);
  // The count is already lowered, so adding 1 restores the previous value: dropping from 5 reports
  // 5 and 4.
  OnBallAmountChanged().Raise(ballCount + 1, ballCount);
}
