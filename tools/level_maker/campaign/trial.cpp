/*
 * Judges a draft by playing it in the game, from a temporary folder laid over the game's content.
 * Each check runs only if those before it found no problem. The level file on disk is shared
 * state: the checks play whichever draft was installed last.
 */
#include "level_maker/campaign/trial.h"

#include <fmt/format.h>

#include <fstream>

#include "level_maker/campaign/level_text.h"
#include "platform/scene/content_files.h"
#include "playtest/levels.h"

namespace LevelMaker {

// The player's initializer already uses the recipe and the folder, so both must stay declared
// before it.
Trial::Trial(const Recipe& recipe) : recipe(recipe), player({.dataFolder = PrepareFolder()}) {}

const std::filesystem::path& Trial::PrepareFolder() {
  std::filesystem::create_directory(folder.Path() / "levels");
  // An empty draft, so that the level's file is there before the player starts.
  Install({});
  ContentFiles::Overlay(folder.Path());
  return folder.Path();
}

void Trial::Install(const Draft& draft) {
  // The stream is a temporary, so the file is closed and complete when this statement ends.
  std::ofstream(folder.Path() / fmt::format("levels/Level{}.json", recipe.level))
      << LevelText(draft, recipe.spareBalls);
}

bool Trial::Wins(const std::string& script) {
  JumpToLevel(player, recipe.level);
  player.Frame();
  try {
    return PlaysToWin(player, script);
  } catch (const EscapedError&) {
    // Passed on to the caller, while other play errors count as a run that did not win.
    throw;
  } catch (const PlayError&) {
    return false;
  }
}

LevelCheck::Problem Trial::Of(const Draft& draft) {
  const std::string solution = SolutionText(draft);
  Install(draft);
  LevelCheck::Problem problem =
      LevelCheck::All(player, recipe.level, solution, LevelCheck::Breadth::whole);
  if (!problem) problem = LevelCheck::Forgiving(player, recipe.level, solution, 10, 4);
  if (!problem) problem = FindSpareMove(draft);
  // Must come last, since it overwrites the installed draft with stripped ones.
  if (!problem) problem = FindSpareMechanic(draft);
  return problem;
}

LevelCheck::Problem Trial::FindSpareMove(const Draft& draft) {
  for (std::size_t turn = 0; turn < draft.turns.size(); ++turn) {
    for (int move = 0; move < std::ssize(draft.turns[turn].moves); ++move) {
      Draft lazier = draft;
      std::vector<Move>& moves = lazier.turns[turn].moves;
      moves.erase(moves.begin() + move);
      if (Wins(SolutionText(lazier))) return "a move is not needed";
    }
  }
  return std::nullopt;
}

LevelCheck::Problem Trial::FindSpareMechanic(const Draft& draft) {
  for (const Mechanic mechanic : recipe.mechanics) {
    if (!IsTimed(mechanic) && mechanic != Mechanic::sticky) continue;
    Draft bare = draft;
    // All pieces of the mechanic go at once, and the full solution is then played without them.
    std::erase_if(bare.pieces, [&](const Piece& piece) { return piece.GetMechanic() == mechanic; });
    Install(bare);
    if (Wins(SolutionText(draft))) return "a piece is not needed";
  }
  return std::nullopt;
}

}  // namespace LevelMaker
