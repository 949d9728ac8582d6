#include "playtest/levels.h"

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/balls/ball.h"
#include "gameplay/boosters/booster_unlocked_popup.h"
#include "gameplay/flow/scene_transition_manager.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/graphic.h"
#include "platform/core/files.h"
#include "platform/input/hit_test.h"
#include "platform/scene/scenes.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/sight.h"

namespace {

// Far longer than a ball can roll about and then lie still before it breaks.
constexpr double longestFlight = 40;
// Longer than any reward takes to land.
constexpr double longestFlourish = 10;

/// The start scene gives way to a level in its first frame.
void LeaveStartScene(Player& player) {
  if (!GameplayManager::instance) player.Frame();
}

/// The rules may allow a move while the screen is still dimmed for a booster that flies to its
/// button.
bool IsFieldOpen() {
  const Ref<GameplayManager> level = GameplayManager::instance;
  const Ref<SceneObject> top = HitTest(Vec2(0)).object;
  return level && level->canQuorvel() && !(top && top->GetComponent<Graphic>());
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
  if (!player.WaitUntil(IsFieldOpen, longestFlourish)) throw PlayError("the level takes no input");
  if (!PlaysToWin(player, SolutionOf(Scenes::ActiveName()))) {
    throw PlayError(Scenes::ActiveName() + " was not won");
  }
}

void GoOnToPlay(Player& player) {
  constexpr double glance = 0.25;  // Long enough for a popup that is about to open to do so.
  constexpr int patience = 240;
  for (int glances = 0; glances < patience; ++glances) {
    player.Wait(glance);
    if (User::cur().isGameCompleted() || IsFieldOpen()) return;
    for (const char* button : {"adCloseButton", "consentAcceptButton", "claimButton", "closeButton",
                               "nextLevelButton"}) {
      if (!Sight::CanClick(button)) continue;
      player.Click(button);
      break;
    }
  }
  throw PlayError("there is no way on to a level");
}
