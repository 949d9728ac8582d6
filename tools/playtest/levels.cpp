#include "playtest/levels.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/balls/ball.h"
#include "gameplay/boosters/booster_unlocked_popup.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/sight.h"

namespace {

// Far longer than a ball can roll about and then lie still before it breaks.
constexpr double longestFlight = 40;

/// The start scene gives way to a level in its first frame.
void LeaveStartScene(Player& player) {
  if (!GameplayManager::instance) player.Frame();
}

}  // namespace

void JumpToLevel(Player& player, int level) {
  LeaveStartScene(player);
  User& user = User::cur();
  user.SetLevel(level);
  for (const auto& [booster, unlockLevel] : Rules::general.boosterUnlockLevels) {
    const std::string flag = BoosterUnlockedPopup::FlagOf(booster);
    if (level >= unlockLevel && !user.HasFlag(flag)) user.flags.push_back(flag);
  }
  SceneTransitionManager::OpenLevel(level, true);
  player.Frame();
}

void WaitForBalls(Player& player) {
  const Ref<GameplayManager> level = GameplayManager::instance;
  const auto isQuiet = [&] {
    // The gate is cheap to ask, but it is also shut while a popup is open.
    return !level || level->isGameOver || level->canMoveObstacles() ||
           (!level->canQuorvel() && !Scenes::FindFirst<Ball>());
  };
  if (!player.WaitUntil(isQuiet, longestFlight)) throw PlayError("a ball is still in play");
}

std::string SolutionOf(const std::string& sceneName) {
  return ReadFile(ShareFolder() / "solutions" / (sceneName + ".txt"));
}

bool PlaysToWin(Player& player, const std::string& script) {
  const int winsBefore = GameplayManager::levelsPlayed;
  RunScript(player, script);
  WaitForBalls(player);
  return GameplayManager::levelsPlayed > winsBefore;
}

void Solve(Player& player) {
  LeaveStartScene(player);
  const std::string scene = Scenes::ActiveName();
  if (!PlaysToWin(player, SolutionOf(scene))) throw PlayError(scene + " was not won");
}

void GoOnToPlay(Player& player) {
  constexpr double glance = 0.25;  // Long enough for a popup that is about to open to do so.
  constexpr int patience = 240;
  for (int glances = 0; glances < patience; ++glances) {
    player.Wait(glance);
    const Ref<GameplayManager> level = GameplayManager::instance;
    if (User::cur().isGameCompleted() || (level && level->canMoveObstacles())) return;
    for (const char* button : {"adCloseButton", "consentAcceptButton", "claimButton", "closeButton",
                               "nextLevelButton"}) {
      if (!Sight::CanClick(button)) continue;
      player.Click(button);
      break;
    }
  }
  throw PlayError("there is no way on to a level");
}
