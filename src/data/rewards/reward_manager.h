#pragma once

#include <map>

#include "data/economy/booster.h"
#include "data/economy/reward_type.h"
#include "platform/core/event.h"
#include "platform/core/task.h"
#include "platform/scene/template.h"

class RewardMoveDataSO;
class RewardTemplatesSO;

/// The reward service, `Services::rewardManager`. A reward is in the record at once, and then flies
/// to where it is counted. Until it has landed it is floating, and the counters leave it out.
class RewardManager final : public Component {
 public:
  enum class Counter { coins, lives };

  /// Keeps a counter on show while it lives. A popup holds one in a `std::optional`.
  class CounterRequest {
   public:
    explicit CounterRequest(Counter counter);
    CounterRequest(const CounterRequest&) = delete;
    CounterRequest& operator=(const CounterRequest&) = delete;
    ~CounterRequest();

   private:
    Ref<RewardManager> manager;
    Counter counter;
  };

  /// A request for the coins and one for the lives.
  struct BothCountersRequest {
    BothCountersRequest() : coins(Counter::coins), lives(Counter::lives) {}
    CounterRequest coins, lives;
  };

  /// The start hook: makes the service from the template "RewardManager".
  static void Init();

  void Describe(Fields& fields) override;

  /// Grants the reward before it returns, and completes a second after its flight has ended.
  /// Infinite life is given in seconds.
  Task<> GiveReward(RewardType rewardType, int value);

  int GetFloatingRewardAmount(RewardType rewardType) const;
  /// Settles what has landed. Does nothing for a kind that has never been given.
  void RemoveFloatingReward(RewardType rewardType, int value);
  Event<RewardType> OnFloatingRewardChanged;

  /// A counter is shown until each of its openings has been closed.
  void OpenCoinPanel();
  void CloseCoinPanel();
  void OpenLifePanel();
  void CloseLifePanel();

 private:
  void OnCreate() override;

  Task<> GiveCoins(int value);
  Task<> GiveBoosters(RewardType rewardType, Booster booster, Template<Transform> icon, int value);
  Task<> GiveInfiniteLife(int seconds);
  Task<> GiveLives(int value);
  Task<> FlyAndLinger(RewardType rewardType, int value, Ref<RewardMoveDataSO> flight,
                      Template<Transform> icon, Ref<Transform> target);
  void AddFloatingReward(RewardType rewardType, int value);

  Ref<SceneObject> coinPanel;
  Ref<SceneObject> lifePanel;
  Ref<Transform> canvas;
  Ref<RewardTemplatesSO> rewardTemplatesSO;
  Ref<RewardMoveDataSO> boosterRewardMoveDataSO;
  Ref<RewardMoveDataSO> infLifeRewardMoveDataSO;
  Ref<RewardMoveDataSO> lifeRewardMoveDataSO;
  Template<Transform> extraBallVisualTemplate;
  Template<Transform> newBlockVisualTemplate;
  Template<Transform> tubeEnlargerVisualTemplate;
  Template<Transform> infLifeVisualTemplate;
  Template<Transform> lifeVisualTemplate;

  std::map<RewardType, int> floatingRewards;
  int coinPanelOpenRequests = 0;
  int lifePanelOpenRequests = 0;
};
