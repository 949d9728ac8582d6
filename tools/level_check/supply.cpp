/*
 * Sums the balls waiting in the open scene under each colour index. A double dispenser's count is
 * added to both of its colours, since each pair holds one ball of either.
 */
#include "level_check/supply.h"

#include "gameplay/dispensers/dispenser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "platform/scene/scenes.h"

std::map<int, int> BallsByColor() {
  std::map<int, int> balls;
  for (const auto& single : Scenes::FindAll<Dispenser>()) {
    balls[single->ColorIndex()] += single->BallCount();
  }
  for (const auto& pair : Scenes::FindAll<DispenserDouble>()) {
    balls[pair->ColorLeft()] += pair->BallCount();
    balls[pair->ColorRight()] += pair->BallCount();
  }
  return balls;
}
