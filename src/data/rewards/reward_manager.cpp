/*
 * Books a reward in the user's record first and shows it afterwards. GiveReward picks the
 * coroutine for the type, which changes the record, adds the value to floatingRewards and starts
 * an effect. For boosters and lives, FlyAndLinger takes the shares off again as the icons report
 * in. Each change of the tally goes through AddFloatingReward, which raises the event. The panels
 * are counted by requests, and a CounterRequest held in a coroutine keeps its panel open until
 * that coroutine ends.
 */
#include "data/rewards/reward_manager.h"

#include <algorithm>

#include "data/player/user.h"
#include "data/rewards/reward_move_data.h"
#include "data/rewards/reward_templates.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/services.h"
#include "gameplay/boosters/booster_button_base.h"
#include "gameplay/boosters/booster_buttons_focuser.h"
#include "platform/core/log.h"
#include "ui/effects/ui_fx_gold.h"

namespace {

// Waited out after the effect, while the coroutine still holds its request, so that the panel
// stays up long enough to show the new total.
constexpr float lingerSeconds = 1;

// At the end of the program a panel may go before the last request for it does.
void CountRequests(int& requests, int change, const Ref<SceneObject>& panel) {
  // Held at zero so that a surplus close cannot cancel a later opening. A close at 0 leaves 0, and
  // the next opening makes 1 and shows the panel; from -1 it would only reach 0 and stay hidden.
  requests = std::max(0, requests + change);
  if (panel) panel->SetActive(requests > 0);
}

}  // namespace

RewardManager::CounterRequest::CounterRequest(Counter counter)
    : manager(Services::rewardManager()), counter(counter) {
  // The service must exist by now, since the panel is opened through it at once.
  counter == Counter::coins ? manager->OpenCoinPanel() : manager->OpenLifePanel();
}

RewardManager::CounterRequest::~CounterRequest() {
  // Closes on the manager that counted the opening, not on whichever one is the service by now.
  // The test covers a request that outlives its manager.
  if (manager) counter == Counter::coins ? manager->CloseCoinPanel() : manager->CloseLifePanel();
}

void RewardManager::Init() {
  if (const auto source = Template<>::Find("RewardManager")) {
    Instantiate(source);
  } else {
    Log::Error("The \"RewardManager\" template was not found among the built-in resources.");
  }
}

void RewardManager::Describe(Fields& fields) {
  fields("coinPanel", coinPanel)("lifePanel", lifePanel)("canvas", canvas);
  fields("rewardTemplatesSO", rewardTemplatesSO);
  fields("boosterRewardMoveDataSO", boosterRewardMoveDataSO);
  fields("infLifeRewardMoveDataSO", infLifeRewardMoveDataSO);
  fields("lifeRewardMoveDataSO", lifeRewardMoveDataSO);
  fields("extraBallVisualTemplate", extraBallVisualTemplate);
  fields("newBlockVisualTemplate", newBlockVisualTemplate);
  fields("tubeEnlargerVisualTemplate", tubeEnlargerVisualTemplate);
  fields("infLifeVisualTemplate", infLifeVisualTemplate)("lifeVisualTemplate", lifeVisualTemplate);
}

void RewardManager::OnCreate() {
  if (Services::Admit(*this, Services::rewardManager())) Services::ProvideRewardManager(this);
}

Task<> RewardManager::GiveReward(RewardType rewardType, int value) {
  switch (rewardType) {
    case RewardType::coin: return GiveCoins(value);
    case RewardType::extraBall:
      return GiveBoosters(rewardType, Booster::extraBall, extraBallVisualTemplate, value);
    case RewardType::newBlock:
      return GiveBoosters(rewardType, Booster::newBlock, newBlockVisualTemplate, value);
    case RewardType::tubeEnlarger:
      return GiveBoosters(rewardType, Booster::tubeEnlarger, tubeEnlargerVisualTemplate, value);
    case RewardType::infLife: return GiveInfiniteLife(value);
    case RewardType::life: return GiveLives(value);
    // Any other type grants nothing, and the finished task lets the caller await it like the rest.
    default: return Task<>::Completed();
  }
}

Task<> RewardManager::GiveCoins(int value) {
  const CounterRequest shown(Counter::coins);
  // A full purse stays full, and does not turn into a debt.
  const std::int64_t gold = std::int64_t{User::cur().Gold()} + value;
  // With 2147483600 coins and a reward of 100, the 64-bit sum 2147483700 is above the int maximum,
  // and 2147483647 is stored.
  User::cur().SetGold(
      static_cast<int>(std::min<std::int64_t>(gold, std::numeric_limits<int>::max())));
  AddFloatingReward(RewardType::coin, value);
  const Ref<UIFxGold> effect =
      Instantiate(rewardTemplatesSO->goldTemplate, {.parent = canvas->GetObject()});
  co_await effect->CreateGoldFx(coinPanel->GetTransform(), value);
  co_await qRn_Utils::WaitAndDoUtil::WaitAsync(this, lingerSeconds);
}

Task<> RewardManager::GiveBoosters(RewardType rewardType, Booster booster, Template<Transform> icon,
                                   int value) {
  User::cur().AddBoosterAmount(booster, value);
  AddFloatingReward(rewardType, value);
  const Ref<BoosterButtonBase> button = BoosterButtonBase::Find(booster);
  if (!button) {
    // Without a button there is no target to fly to and no icon to report a share. The amount is
    // settled here, or it would count as floating from now on.
    RemoveFloatingReward(rewardType, value);
    co_return;
  }
  // Held in the coroutine, and so kept through both the flight and the wait after it.
  const BoosterButtonsFocuser::FocusRequest focused;
  co_await FlyAndLinger(rewardType, value, boosterRewardMoveDataSO, icon, button->GetTransform());
}

Task<> RewardManager::GiveInfiniteLife(int seconds) {
  const CounterRequest shown(Counter::lives);
  User::cur().infiniteLifeData.AddInfiniteLifeDuration(seconds);
  AddFloatingReward(RewardType::infLife, seconds);
  co_await FlyAndLinger(RewardType::infLife, seconds, infLifeRewardMoveDataSO,
                        infLifeVisualTemplate, lifePanel->GetTransform());
}

Task<> RewardManager::GiveLives(int value) {
  const CounterRequest shown(Counter::lives);
  UserLifeData& lives = User::cur().lifeData;
  // SetLifes clamps the sum, so a reward that would pass the maximum just leaves the lives full.
  lives.SetLifes(lives.Lifes() + value);
  AddFloatingReward(RewardType::life, value);
  co_await FlyAndLinger(RewardType::life, value, lifeRewardMoveDataSO, lifeVisualTemplate,
                        lifePanel->GetTransform());
}

Task<> RewardManager::FlyAndLinger(RewardType rewardType, int value, Ref<RewardMoveDataSO> flight,
                                   Template<Transform> icon, Ref<Transform> target) {
  // Called once for each icon with that icon's share, so the tally falls in steps. With five
  // icons, a value of 12 comes off as 2, 2, 2, 2 and 4.
  const Action<int> settle(
      this, [this, rewardType](int share) { RemoveFloatingReward(rewardType, share); });
  // The target's position is read once, here; the icons fly to that point even if the target moves
  // meanwhile.
  co_await flight->CreateFxUI(value, Vec2(0), Vec2(target->Position()), icon, target, settle);
  co_await qRn_Utils::WaitAndDoUtil::WaitAsync(this, lingerSeconds);
}

int RewardManager::GetFloatingRewardAmount(RewardType rewardType) const {
  // Looks the type up without making an entry, because RemoveFloatingReward takes an entry as the
  // sign that the type has been given.
  const auto found = floatingRewards.find(rewardType);
  return found == floatingRewards.end() ? 0 : found->second;
}

void RewardManager::AddFloatingReward(RewardType rewardType, int value) {
  floatingRewards[rewardType] += value;
  OnFloatingRewardChanged.Raise(rewardType);
}

void RewardManager::RemoveFloatingReward(RewardType rewardType, int value) {
  if (floatingRewards.contains(rewardType)) AddFloatingReward(rewardType, -value);
}

void RewardManager::OpenCoinPanel() { CountRequests(coinPanelOpenRequests, 1, coinPanel); }
void RewardManager::CloseCoinPanel() { CountRequests(coinPanelOpenRequests, -1, coinPanel); }
void RewardManager::OpenLifePanel() { CountRequests(lifePanelOpenRequests, 1, lifePanel); }
void RewardManager::CloseLifePanel() { CountRequests(lifePanelOpenRequests, -1, lifePanel); }
