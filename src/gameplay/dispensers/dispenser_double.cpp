/*
 * Drops two balls at once, one at each spawn point with its own colour. All its buttons arm the
 * same single press, so pressing both heads together still releases one pair.
 */
#include "gameplay/dispensers/dispenser_double.h"

#include "gameplay/relays/collider_button.h"
#include "platform/scene/fields.h"

void DispenserDouble::Describe(Fields& fields) {
  DispenserBase::Describe(fields);
  fields("width", width)("colorLeft", colorLeft)("colorRight", colorRight)("buttons", buttons);
  fields("spawnPointLeft", spawnPointLeft)("spawnPointRight", spawnPointRight);
}

void DispenserDouble::OnFirstFrame() {
  for (const Ref<ColliderButton>& button : buttons) {
    button->onColliderDown.AddListener({this, &DispenserDouble::Arm});
  }
}

void DispenserDouble::Dispense() {
  const Ref<Ball> left = SpawnBall(*spawnPointLeft, colorLeft, 0);
  const Ref<Ball> right = SpawnBall(*spawnPointRight, colorRight, 0);
  // One pair costs one: from 5, two balls appear and listeners hear 5 and 4.
  --ballCount;
  OnBallAmountChanged().Raise(ballCount + 1, ballCount);
  OnBallReleased.Raise(left, right);
}
