#pragma once

#include <map>
#include <vector>

#include "data/economy/booster.h"
#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/scene/template.h"

class Ball;
class Basket;
class BoosterUnlockedPopup;
class Dispenser;
class DispenserDouble;
class LosePopup;
class Popup;
class WinPopup;

using Booster_BoosterUnlockedPopup_Dict = std::map<Booster, Template<BoosterUnlockedPopup>>;

/// The rule keeper of a level: it says when the player may act, follows the balls in play and
/// decides the win and the loss.
class GameplayManager final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Whether a ball may be dropped.
  bool canQuorvel() const { return !isGameForceHalted && !isGameOver && !hasOpenPopups(); }
  /// Whether the level may be arranged: as above, and no ball is in play.
  bool canMoveObstacles() const { return canQuorvel() && balls.empty(); }
  bool hasNextLevel() const;

  /// Marks the top edge of the booster bar.
  Ref<Transform> BoosterButtonsTop() const { return boosterButtonsTop; }

  /// Takes a life and loads the level afresh.
  void RestartLevel();

  /// Empty outside a level.
  static inline Ref<GameplayManager> instance;
  /// Popups, panels and input blocks now open. While there is any, the level takes no input.
  static inline int openPopupCount = 0;
  /// Losses since the last win.
  static inline int consecutiveFails = 0;
  /// Levels won since the program started.
  static inline int levelsPlayed = 0;

  /// Found at the first frame.
  std::vector<Ref<Dispenser>> dispensers;
  std::vector<Ref<DispenserDouble>> doubleDispensers;

  /// True while the entry popups run, and after a win or a loss.
  bool isGameOver = false;
  bool isGameForceHalted = false;
  /// How often this attempt has been continued after a loss.
  int retries = 0;

  Event<> OnWin;
  Event<> OnLose;

 protected:
  /// Reports, once for each, the levels whose reaching counts for attribution.
  void SendAdjustEvent();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Task<> EnterLevel();
  bool hasOpenPopups() const { return openPopupCount > 0; }

  void BallReleased(Ref<Ball> ball);
  void DoubleBallReleased(Ref<Ball> left, Ref<Ball> right);
  void BallDestroyed(Ref<Ball> ball);
  void BallBasketted();
  bool HasSupplyOf(int colorIndex) const;
  void Win();
  void Lose();

  Ref<Transform> boosterButtonsTop;
  Template<WinPopup> winPopupTemplate;
  Template<LosePopup> losePopupTemplate;
  Template<Popup> outOfLivesPopupTemplate;
  Booster_BoosterUnlockedPopup_Dict boosterUnlockedPopupTemplates;
  Template<Popup> AllLevelsCompletedPopup;

  std::vector<Ref<Basket>> baskets;
  int droppedBalls = 0;  // Baskets filled so far.
  std::vector<Ref<Ball>> balls;
};
