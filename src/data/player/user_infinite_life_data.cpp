/*
 * Tracks infinite lives twice: as the instant they end and as a countdown of seconds that falls
 * with each tick. GetInfiniteLifeDuration compares the two, which exposes a clock that was set
 * back, and otherwise sets the countdown from the clock again.
 */
#include "data/player/user_infinite_life_data.h"

#include <algorithm>
#include <limits>

#include "data/time_manager.h"
#include "foundation/save/json_mapping.h"
#include "platform/core/log.h"

namespace {

/// How far the time left may exceed the countdown before the clock counts as set back.
constexpr std::chrono::seconds tolerance{10};

int AsCountdown(std::int64_t seconds) {
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

UserInfiniteLifeData::UserInfiniteLifeData() { ResetInfiniteLifes(); }

Duration UserInfiniteLifeData::GetInfiniteLifeDuration() {
  const Duration remaining = infiniteBoostersUntil - TimeManager::Now();
  // With 3600 on the countdown, up to 3610 seconds left is accepted; 3700 resets both values.
  if (remaining > std::chrono::seconds(int{infinityLifeLastValueSafe}) + tolerance) {
    Log::Info("User cheated. Resetting infinite life!");
    ResetInfiniteLifes();
    return Duration::zero();
  }
  // Time spent with the game closed is caught up here: if 3000 seconds remain, a countdown of 3600
  // drops to 3000. Past the end it becomes 0, while the returned duration is negative.
  SetCountdown(AsCountdown(remaining / std::chrono::seconds(1)));
  return remaining;
}

void UserInfiniteLifeData::AddInfiniteLifeDuration(int seconds) {
  // The sum is made in 64 bits, so it cannot overflow int before AsCountdown limits it.
  SetCountdown(AsCountdown(infinityLifeLastValueSafe + std::int64_t{seconds}));
  // Time still running is extended from its end, expired time from now.
  infiniteBoostersUntil =
      std::max(infiniteBoostersUntil, TimeManager::Now()) + std::chrono::seconds(seconds);
}

void UserInfiniteLifeData::DecreaseInfiniteLifeDurationsOneSecond() {
  if (isCountingDown) SetCountdown(AsCountdown(infinityLifeLastValueSafe - std::int64_t{1}));
}

void UserInfiniteLifeData::SetCountdown(int seconds) {
  infinityLifeLastValueSafe = seconds;
  isCountingDown = seconds > 0;
}

void UserInfiniteLifeData::ResetInfiniteLifes() {
  using std::chrono::days;
  SetCountdown(0);
  // The start of yesterday in local time lies in the past whatever the hour, so nothing remains.
  infiniteBoostersUntil = ToInstant(floor<days>(ToLocal(TimeManager::Now())) - days(1));
}

Json UserInfiniteLifeData::ToJson() const {
  return Json::Members{{"infiniteBoostersUntil", FormatIso8601(infiniteBoostersUntil)},
                       {"infinityLifeLastValue", int{infinityLifeLastValueSafe}}};
}

void UserInfiniteLifeData::Populate(const Json& json) {
  JsonMapping::FillMember(json, "infiniteBoostersUntil", infiniteBoostersUntil);
  if (const Json* countdown = JsonMapping::FindMember(json, "infinityLifeLastValue")) {
    // isCountingDown is not saved; SetCountdown derives it again from the seconds.
    SetCountdown(countdown->AsInt());
  }
}
