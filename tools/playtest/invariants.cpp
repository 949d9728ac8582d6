/*
 * Tests the running game against rules that hold whatever the player does. Balances are checked on
 * the spot, while rest is awaited by letting the game run on until Unrest has nothing to report.
 * Failures are thrown as a PlayError, but IsPlayable only answers yes or no.
 */
#include "playtest/invariants.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/services.h"
#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/input/hit_test.h"
#include "platform/scene/scenes.h"
#include "playtest/game_state.h"
#include "playtest/player.h"
#include "ui/popups/popup.h"
#include "ui/settings/settings_panel.h"

namespace {

// The loops below cast each index below this count to the enum, so the values must run from 0
// without gaps, in the order of the names.
constexpr int rewardTypes = EnumNames(RewardType{}).size();
constexpr int boosters = EnumNames(Booster{}).size();

int Floating(int type) {
  return Services::rewardManager()->GetFloatingRewardAmount(static_cast<RewardType>(type));
}

/// Empty when the game is at rest.
std::string Unrest() {
  // An open settings panel counts towards openPopupCount just as a popup does.
  const auto open =
      std::ssize(Scenes::FindAll<Popup>()) + std::ssize(Scenes::FindAll<SettingsPanel>());
  if (GameplayManager::openPopupCount != open) {
    return fmt::format("{} popups are counted, but {} are open", GameplayManager::openPopupCount,
                       open);
  }
  for (int type = 0; type < rewardTypes; ++type) {
    if (Floating(type) == 0) continue;
    return fmt::format("{} {} stay floating", Floating(type), EnumNames(RewardType{})[type]);
  }
  return {};
}

}  // namespace

void Invariants::CheckBalances() {
  const auto check = [](std::string_view name, int amount) {
    if (amount < 0) throw PlayError(fmt::format("{} is at {}", name, amount));
  };
  const User& user = User::cur();
  check("gold", user.Gold());
  check("lives", user.lifeData.ToJson().At("lifes").AsInt());
  check("the open-popup count", GameplayManager::openPopupCount);
  for (int index = 0; index < boosters; ++index) {
    const auto booster = static_cast<Booster>(index);
    check(NameOf(booster), user.GetBoosterAmount(booster));
  }
  for (int type = 0; type < rewardTypes; ++type) check("a floating amount", Floating(type));
  for (const auto& dispenser : Scenes::FindAll<DispenserBase>()) {
    check("a dispenser", dispenser->BallCount());
  }
}

void Invariants::CheckRest(Player& player) {
  constexpr double glance = 0.25;
  constexpr int patience = 120;
  // Looks before it waits, so a game at rest returns at once. After 120 waits of 0.25, 30 in all,
  // the reason still standing becomes the error.
  for (int glances = 0; !Unrest().empty(); ++glances) {
    if (glances == patience) throw PlayError(Unrest());
    player.Wait(glance);
  }
}

bool Invariants::IsPlayable() {
  // With the game completed, only the closing popup counts as a way on.
  if (User::cur().isGameCompleted()) return bool{Scenes::FindObject("AllLevelsCompletedPopup")};
  const Ref<GameplayManager> level = GameplayManager::instance;
  if (!level || !level->canQuorvel()) return false;
  const auto canDrop = [](const Ref<DispenserBase>& dispenser) {
    // A graphic on top of the press point would take the press, so such a dispenser does not
    // count.
    return dispenser->BallCount() > 0 && !HitTest(PressPointOf(*dispenser)).graphic;
  };
  // A dispenser has to be ready only while obstacles can be moved; otherwise the level passes as
  // it is.
  return !level->canMoveObstacles() ||
         std::ranges::any_of(Scenes::FindAll<DispenserBase>(), canDrop);
}
