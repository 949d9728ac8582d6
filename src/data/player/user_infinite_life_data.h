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
  /// Unverified, and so free of allocations: it only tells the clock's tick when to skip its work.
  bool IsCountingDown() const { return isCountingDown; }

  Json ToJson() const;
  void Populate(const Json& json);

 private:
  void ResetInfiniteLifes();
  void SetCountdown(int seconds);

  Instant infiniteBoostersUntil;
  SafeInt infinityLifeLastValueSafe;  // seconds
  bool isCountingDown = false;
};
