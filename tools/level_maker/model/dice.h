#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace LevelMaker {

/// The maker's choices. Throw once in a statement: compilers order arguments as they please.
class Dice : public Random {
 public:
  using Random::Random;

  bool Chance(float odds) { return Value() < odds; }
  float Sign() { return Chance(0.5f) ? 1 : -1; }
  int Below(std::size_t end) { return Range(0, static_cast<int>(end)); }
  float Pick(std::initializer_list<float> values) { return values.begin()[Below(values.size())]; }

  template <class T>
  const T& AnyOf(const std::vector<T>& values) {
    return values[Below(values.size())];
  }
  template <class T>
  void Shuffle(std::vector<T>& values) {
    for (std::size_t left = values.size(); left > 1; --left) {
      std::swap(values[left - 1], values[Below(left)]);
    }
  }
};

}  // namespace LevelMaker
