/*
 * Draws pseudo-random numbers from a 64-bit state that Bits advances; the other draws are built on
 * it.
 */
#include "platform/core/random.h"

#include <random>

Random::Random() {
  std::random_device system;
  state = std::uint64_t{system()} << 32 | system();
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

// SplitMix64: a counter, scrambled.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

// A float holds 24 significant bits, so the top 24 bits convert exactly and the largest result
// stays below 1.
float Random::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Counted in 64 bits, since a span from INT_MIN to INT_MAX would overflow an int.
  const std::uint64_t count = std::int64_t{end} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 Random::InsideUnitCircle() {
  // Points in the square's corners are drawn again, which keeps the spread even.
  while (true) {
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}
