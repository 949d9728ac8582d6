#pragma once

#include "foundation/save/safe_values.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

/// The lives, which come back with the wall clock whether the game runs or not.
class UserLifeData {
 public:
  struct LifeData {
    int lifes;
    Instant nextLifeTime;  // Means something only below the maximum.
  };

  UserLifeData();

  /// The maximum while infinite lives run. Credits nothing: see `GetLifeData`.
  int Lifes() const;
  /// Clamps, starts a new period at one below the maximum, and raises `OnLifesChanged`.
  void SetLifes(int value);

  /// Credits the whole periods that have passed. A clock set back costs every life.
  LifeData GetLifeData();
  /// If `GetLifeData` found the lives full and would again, does what it would and returns true.
  /// It reads no checksum, and so allocates nothing.
  bool PassTimeIfFull();

  Json ToJson() const;
  void Populate(const Json& json);

  Event<> OnLifesChanged;

 private:
  void StoreClamped(std::int64_t lifes);

  SafeInt lifesSafe;
  Instant lastLifeCalculateTime;  // The start of the running period.
  bool wasFoundFull = false;
};
