/*
 * Keeps the number of lives together with the start of the running period. GetLifeData turns the
 * whole periods since that start into lives, while PassTimeIfFull only moves the start on when the
 * lives are known to be full. wasFoundFull joins the two: GetLifeData sets it from what it finds,
 * and SetLifes, Populate and a clock set back clear it.
 */
#include "data/player/user_life_data.h"

#include <algorithm>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "data/time_manager.h"
#include "foundation/save/json_mapping.h"

namespace {

constexpr int maxLives = Rules::GameEconomy::MaxLifes();
constexpr std::chrono::minutes period{Rules::GameEconomy::MinutesRequiredForNewLife()};

}  // namespace

UserLifeData::UserLifeData() : lifesSafe(maxLives), lastLifeCalculateTime(TimeManager::Now()) {}

int UserLifeData::Lifes() const {
  if (User::cur().infiniteLifeData.HasInfiniteLife()) return maxLives;
  return lifesSafe;
}

void UserLifeData::SetLifes(int value) {
  StoreClamped(value);
  wasFoundFull = false;
  if (lifesSafe == maxLives - 1) lastLifeCalculateTime = TimeManager::Now();
  OnLifesChanged.Raise();
}

UserLifeData::LifeData UserLifeData::GetLifeData() {
  const Instant now = TimeManager::Now();
  if (lastLifeCalculateTime > now) {
    lastLifeCalculateTime = now;
    lifesSafe = 0;
    wasFoundFull = false;
    return {0, now + period};
  }
  const std::int64_t gained = (now - lastLifeCalculateTime) / period;
  // Moves on by whole periods only, so that time already waited counts toward the next life: after
  // 2.5 periods, 2 lives are gained and the half is kept.
  lastLifeCalculateTime += gained * period;
  // The sum is taken in 64 bits and clamped before it is narrowed, so a long absence cannot
  // overflow it.
  StoreClamped(lifesSafe + gained);
  wasFoundFull = lifesSafe == maxLives;
  return {Lifes(), lastLifeCalculateTime + period};
}

bool UserLifeData::PassTimeIfFull() {
  const Duration elapsed = TimeManager::Now() - lastLifeCalculateTime;
  if (!wasFoundFull || elapsed < Duration::zero()) return false;
  lastLifeCalculateTime += elapsed / period * period;
  return true;
}

void UserLifeData::StoreClamped(std::int64_t lifes) {
  lifesSafe = static_cast<int>(std::clamp<std::int64_t>(lifes, 0, maxLives));
}

Json UserLifeData::ToJson() const {
  return Json::Members{{"lifes", int{lifesSafe}},
                       {"lastLifeCalculateTime", FormatIso8601(lastLifeCalculateTime)}};
}

void UserLifeData::Populate(const Json& json) {
  wasFoundFull = false;
  if (const Json* lifes = JsonMapping::FindMember(json, "lifes")) lifesSafe = lifes->AsInt();
  JsonMapping::FillMember(json, "lastLifeCalculateTime", lastLifeCalculateTime);
}
