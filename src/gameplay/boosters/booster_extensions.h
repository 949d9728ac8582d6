/*
 * Translates a booster into its reward type, so that code holding only a booster can give or count
 * rewards of it.
 */
#pragma once

#include <stdexcept>

#include "data/economy/booster.h"
#include "data/economy/reward_type.h"

namespace BoosterExtensions {

/// The reward of the same name.
constexpr RewardType ToRewardType(Booster booster) {
  // Has no default, so compilers that check enum switches can report a booster added without a
  // case.
  switch (booster) {
    case Booster::extraBall: return RewardType::extraBall;
    case Booster::tubeEnlarger: return RewardType::tubeEnlarger;
    case Booster::newBlock: return RewardType::newBlock;
    case Booster::screwDriver: return RewardType::screwDriver;
    case Booster::hammer: return RewardType::hammer;
  }
  throw std::invalid_argument("Booster not found");
}

}  // namespace BoosterExtensions
