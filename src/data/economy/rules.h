#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "data/economy/booster.h"
#include "platform/core/callback.h"
#include "platform/core/task.h"

struct AdjustEventData;
struct Product;

/// The game's constants, and the rules of the remove-ads offer.
class Rules {
 public:
  struct General {
    static constexpr std::string_view gameName() { return "Quorvel"; }

    static constexpr int maxLevel = 250;
    static const std::map<Booster, int> boosterUnlockLevels;
    /// Filled by `Rules::Init`.
    static std::vector<AdjustEventData> adjustLevelReachEvents;
  };

  class GameEconomy {
   public:
    static constexpr int MinutesRequiredForNewLife() { return minutesRequiredForNewLife; }
    static constexpr int MaxLifes() { return maxLifes; }
    /// The price of continuing a level that has been continued `playOnUsed` times.
    static constexpr int PlayOnCost(int playOnUsed) {
      return playOnUsed == 0 ? 2500 : playOnUsed == 1 ? 3750 : 5000;
    }

    static constexpr int winRewardCoin = 100;
    static constexpr int winRewardedAdCoin = 250;
    static constexpr int refillCost = 2500;
    /// The price of a pack of three.
    static const std::map<Booster, int> boosterCosts;

   private:
    static constexpr int minutesRequiredForNewLife = 30;
    static constexpr int maxLifes = 5;
  };

  struct Shop {
    struct BundleContent {
      bool doesRemoveAds = false;
      int gold = 0;
      int extraBall = 0;
      int tubeEnlarger = 0;
      int newBlock = 0;
      int infLife = 0;  // seconds
      Action<> CustomAction;
    };

    /// 0 for a product that is no coin pack.
    static int GetGoldPackContent(const Product& product);
    /// Empty for a product that is no bundle.
    static BundleContent GetBundleContent(const Product& product);

    static constexpr int shopRewardedCoinAmount = 200;
  };

  struct RemoveAdsPopupRules {
    bool enabled = false;
    bool show_after_first_interstitial = false;
    int frequency = 0;
  };

  /// Once; later calls do nothing.
  static void Init();

  /// Waits for the remote configuration if need be, and keeps the first rules that it gives.
  /// Yields nothing for an empty text, and fails with `JsonError` for a broken one.
  static Task<std::optional<RemoveAdsPopupRules>> GetRemoveAdsPopupRules();

  static constexpr General general{};
  static constexpr GameEconomy gameEconomy{};
  static constexpr Shop shop{};

 private:
  static std::optional<RemoveAdsPopupRules> removeAdsPopupRules;
  static inline bool isInitialized = false;
};
