#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/economy/booster.h"
#include "data/player/user_infinite_life_data.h"
#include "data/player/user_life_data.h"

/// All of the player's progress. It reaches the disk only through `SaveUser`.
/// No setter clamps: whoever spends tests the balance first.
class User {
 public:
  /// The one record in use, loaded when first asked for.
  static User& cur();

  /// Once: loads the record afresh and starts the infinite-life countdown.
  static void Init();

  /// The stored record, or a new one. A text that cannot be read is kept under a backup key.
  static User LoadUser();
  /// Whether the record has reached the disk.
  static bool SaveUser(const User& user);
  static bool SaveUser();
  /// Raised before the current record is saved. Preferences set now are written along with it.
  static inline Event<> OnBeforeSave;

  int Gold() const { return goldSafe; }
  void SetGold(int value);

  /// The level to play next, from 1.
  int Level() const { return levelSafe; }
  void SetLevel(int value);
  bool isGameCompleted() const;

  bool RemovedAds() const { return removedAdsSafe; }
  void SetRemovedAds(bool value);

  int GetBoosterAmount(Booster booster) const;
  /// A negative amount spends. Raises `OnBoostersChanged`.
  void AddBoosterAmount(Booster booster, int amount);
  /// Raises nothing.
  void SetBoosterAmount(Booster booster, int value);
  Event<>& OnBoostersChanged() { return onBoostersChanged; }

  bool HasFlag(std::string_view flag) const;

  /// The record as it is saved.
  Json ToJson() const;
  void Populate(const Json& json);
  static constexpr bool isNullable = true;

  Event<> OnGoldChanged;
  Event<> OnLevelChanged;
  static inline Event<> OnRemovedAdsChanged;

  UserLifeData lifeData;
  UserInfiniteLifeData infiniteLifeData;
  std::vector<std::string> flags;

 private:
  static void DecreaseDurations();

  static inline bool isInitialized = false;

  SafeInt goldSafe = 100;
  // A list, because the saved order is kept.
  std::vector<std::pair<Booster, SafeInt>> boostersOwnedSafe = {
      {Booster::extraBall, 0}, {Booster::tubeEnlarger, 0}, {Booster::newBlock, 0}};
  Event<> onBoostersChanged;
  SafeInt levelSafe = 1;
  SafeBool removedAdsSafe = false;
};
