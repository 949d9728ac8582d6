/*
 * Runs a level from its entry to the win or the loss. Balls join the list when a dispenser
 * releases them and leave it when destroyed; each basket's report counts towards the win, and each
 * destroyed ball prompts a check for a loss. The flag isGameOver ties this together: it blocks
 * input through canQuorvel and silences the loss check, during the entry popups as well as after
 * the end.
 */
#include "gameplay/level/gameplay_manager.h"

#include <algorithm>

#include "data/economy/rules.h"
#include "data/player/user.h"
#include "gameplay/balls/ball.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/boosters/booster_unlocked_popup.h"
#include "gameplay/dispensers/dispenser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "platform/device/preferences.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution_event_data.h"
#include "ui/loss/lose_popup.h"
#include "ui/popups/popup.h"
#include "ui/win/win_popup.h"

void GameplayManager::Describe(Fields& fields) {
  fields("boosterButtonsTop", boosterButtonsTop);
  fields("winPopupTemplate", winPopupTemplate)("losePopupTemplate", losePopupTemplate);
  fields("outOfLivesPopupTemplate", outOfLivesPopupTemplate);
  fields("boosterUnlockedPopupTemplates", boosterUnlockedPopupTemplates);
  fields("AllLevelsCompletedPopup", AllLevelsCompletedPopup);
}

// Indices start at 0, so with 5 scenes index 3 has a next one and index 4 has none.
bool GameplayManager::hasNextLevel() const { return Scenes::ActiveIndex() + 1 < Scenes::Count(); }

void GameplayManager::OnCreate() {
  Rules::Init();
  User::Init();
  Physics::SetSimulationMode(SimulationMode::physicsStep);
  instance = this;
  // Runs on without being awaited, so the first frame may come while entry popups are still open.
  // It reads the rules and the user, which must therefore be initialized above.
  EnterLevel();
}

Task<> GameplayManager::EnterLevel() {
  isGameOver = true;
  if (User::cur().lifeData.GetLifeData().lifes == 0) {
    co_await Instantiate(outOfLivesPopupTemplate)->OpenAsync();
  }
  for (const auto& [booster, unlockLevel] : Rules::general.boosterUnlockLevels) {
    const User& user = User::cur();
    // The level need not match exactly: a booster unlocked at level 5 is still announced at level
    // 8 if its flag is missing.
    if (user.Level() < unlockLevel || user.HasFlag(BoosterUnlockedPopup::FlagOf(booster))) continue;
    // Indexing the map adds an empty template for a booster without an entry, which the check
    // below then skips.
    const Template<BoosterUnlockedPopup> popup = boosterUnlockedPopupTemplates[booster];
    if (popup) co_await Instantiate(popup)->Open();
  }
  isGameOver = false;
}

void GameplayManager::OnFirstFrame() {
  // The lists are taken once, so a basket or dispenser created later is neither counted nor
  // listened to.
  baskets = Scenes::FindAll<Basket>();
  for (const Ref<Basket>& basket : baskets) {
    basket->OnBallBasketted.AddListener({this, &GameplayManager::BallBasketted});
  }
  dispensers = Scenes::FindAll<Dispenser>();
  for (const Ref<Dispenser>& dispenser : dispensers) {
    dispenser->OnBallReleased.AddListener({this, &GameplayManager::BallReleased});
  }
  doubleDispensers = Scenes::FindAll<DispenserDouble>();
  for (const Ref<DispenserDouble>& dispenser : doubleDispensers) {
    dispenser->OnBallReleased.AddListener({this, &GameplayManager::DoubleBallReleased});
  }
}

void GameplayManager::BallReleased(Ref<Ball> ball) {
  ball->OnDestroyed.AddListener({this, [this, ball] { BallDestroyed(ball); }});
  balls.push_back(ball);
}

void GameplayManager::DoubleBallReleased(Ref<Ball> left, Ref<Ball> right) {
  BallReleased(left);
  BallReleased(right);
}

void GameplayManager::BallDestroyed(Ref<Ball> ball) {
  // Balls that vanish after the end must not bring on a loss.
  if (isGameOver) return;
  std::erase(balls, ball);
  const auto cannotBeFilled = [this](const Ref<Basket>& basket) {
    return !basket->isClosed && !HasSupplyOf(basket->ColorIndex());
  };
  // The verdict waits until no ball is in play, since one still moving might fill a basket. Then a
  // single open basket without supply is enough: if a basket needs colour 2 and only colour 1 is
  // left, the level is lost even though other baskets could be filled.
  if (balls.empty() && std::ranges::any_of(baskets, cannotBeFilled)) Lose();
}

bool GameplayManager::HasSupplyOf(int colorIndex) const {
  const auto single = [&](const Ref<Dispenser>& dispenser) {
    return dispenser->BallCount() > 0 && dispenser->ColorIndex() == colorIndex;
  };
  const auto pair = [&](const Ref<DispenserDouble>& dispenser) {
    // A pair serves a basket of either of its colours.
    return dispenser->BallCount() > 0 &&
           (dispenser->ColorLeft() == colorIndex || dispenser->ColorRight() == colorIndex);
  };
  return std::ranges::any_of(dispensers, single) || std::ranges::any_of(doubleDispensers, pair);
}

void GameplayManager::BallBasketted() {
  // With 3 baskets the third report wins. The equality holds once as the counter rises, so a
  // further report does not win again.
  if (++droppedBalls == std::ssize(baskets)) Win();
}

void GameplayManager::Win() {
  isGameOver = true;
  // Before the level rises: the event carries the level just won.
  AnalyticsManager::LogFirebaseEventWithLevel("c_CompleteLevel");
  User& user = User::cur();
  user.SetLevel(user.Level() + 1);
  ++levelsPlayed;
  User::SaveUser();
  retries = 0;
  consecutiveFails = 0;
  // The level has already risen here: winning level 100 of 100 makes it 101 and opens the final
  // popup.
  if (user.Level() > Rules::general.maxLevel) {
    Instantiate(AllLevelsCompletedPopup)->Open();
  } else {
    Instantiate(winPopupTemplate)->Open();
  }
  // Raised last, so listeners find the new level saved, the counters reset and the popup created.
  OnWin.Raise();
}

// Takes no life and leaves the counters alone; the life is taken in RestartLevel.
void GameplayManager::Lose() {
  isGameOver = true;
  Instantiate(losePopupTemplate)->Open();
  OnLose.Raise();
}

void GameplayManager::RestartLevel() {
  UserLifeData& lives = User::cur().lifeData;
  // Taken before the reload, so that EnterLevel in the fresh scene sees the new count and can open
  // the out-of-lives popup at zero.
  lives.SetLifes(lives.Lifes() - 1);
  // Goes to Scenes directly, so this call neither reports a level start nor raises
  // OnAfterSceneLoaded.
  Scenes::Load(Scenes::ActiveIndex());
}

void GameplayManager::SendAdjustEvent() {
  for (const AdjustEventData& event : Rules::general.adjustLevelReachEvents) {
    // The level must match exactly, so an event for level 10 is not made up for at level 11.
    if (User::cur().Level() != event.levelReq() || Preferences::HasKey(event.prefsKey)) continue;
    // The mark is stored and flushed before the event is sent: if the program stops in between,
    // the event is lost rather than sent twice.
    Preferences::SetInt(event.prefsKey, 1);
    Preferences::Flush();
    AnalyticsManager::TrackAdjustEvent(event.eventKey);
  }
}
