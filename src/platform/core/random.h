#pragma once

#include <cstdint>

#include "platform/core/math.h"

/// A pseudo-random generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  /// Seeded by the system, differently each time.
  Random();
  explicit Random(std::uint64_t seed) : state(seed) {}

  /// The generator that the game's rules draw from. Main thread only.
  static Random& Shared();

  std::uint64_t Bits();
  /// From 0 up to, but never, 1.
  float Value();
  float Range(float min, float max);
  /// From `min` up to, but never, `end`; `min` when there is no such number.
  int Range(int min, int end);
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t state;
};
