#pragma once

#include <cstdint>
#include <string>

#include "level_maker/design/recipe.h"
#include "platform/codec/json.h"

namespace LevelMaker {

/// A level that has passed its trial.
struct MadeLevel {
  int level = 0;
  std::string family;
  int colors = 0;
  int effort = 0;
  Mechanics mattering, needed;
  std::string text, solution;

  /// For the way from a worker.
  Json ToJson() const;
  static MadeLevel FromJson(const Json& json);
};

/// Searches the recipe's layouts in turn until a draft passes in the real game, which it starts.
/// Throws if none does.
MadeLevel MakeLevel(const Recipe& recipe, std::uint64_t seed);

}  // namespace LevelMaker
