#pragma once

#include "level_check/level_check.h"
#include "level_maker/design/recipe.h"
#include "platform/device/temp_folder.h"
#include "playtest/player.h"

namespace LevelMaker {

/// Plays drafts of one level in the real game. A process can have only one.
class Trial {
 public:
  explicit Trial(const Recipe& recipe);

  /// Beyond what every level must pass: no shaken run may lose, and the solution must lose without
  /// any one of its moves, and without the sticky or self-moving pieces.
  LevelCheck::Problem Of(const Draft& draft);

 private:
  const std::filesystem::path& PrepareFolder();
  void Install(const Draft& draft);
  bool Wins(const std::string& script);
  LevelCheck::Problem FindSpareMove(const Draft& draft);
  LevelCheck::Problem FindSpareMechanic(const Draft& draft);

  const Recipe& recipe;
  TempFolder folder;
  Player player;
};

}  // namespace LevelMaker
