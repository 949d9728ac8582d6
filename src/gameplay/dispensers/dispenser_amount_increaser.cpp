/*
 * Spawns a floating number at the amount panel's position plus an offset. It only shows the
 * increase, and the dispenser's count is changed elsewhere, by IncreaseBall.
 */
#include "gameplay/dispensers/dispenser_amount_increaser.h"

#include "platform/scene/fields.h"
#include "ui/effects/floating_number.h"

void DispenserAmountIncreaser::Describe(Fields& fields) {
  fields("offset", offset)("amountPanel", amountPanel);
  fields("floatingNumberTemplate", floatingNumberTemplate);
}

void DispenserAmountIncreaser::IncreaseBallAmount(int increaseAmount) {
  if (increaseAmount <= 0) return;
  const Vec3 place = amountPanel->Position() + Vec3(offset, 0);
  Instantiate(floatingNumberTemplate, {.worldPosition = place})->Init(increaseAmount);
}
