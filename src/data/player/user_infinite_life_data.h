#pragma once

#include "foundation/save/safe_values.h"
#include "platform/core/date_time.h"

/// Bought time in which the lives read as full. A countdown runs beside the end time, so that a
/// clock set back shows.
class UserInfiniteLifeData {
 public:
  UserInfiniteLifeData();

  /// Zero or less when there is none. A clock set back ends it.
  Duration GetInfiniteLifeDuration();
  bool HasInfiniteLife() { return GetInfiniteLifeDuration() > Duration::zero(); }

  void AddInfiniteLifeDuration(int seconds);
  void DecreaseInfiniteLifeDurationsOneSecond();

  Json ToJson() const;
  void Populate(const Json& json);

 private:
  void ResetInfiniteLifes();

  Instant infiniteBoostersUntil;
  SafeInt infinityLifeLastValueSafe;  // seconds
};
