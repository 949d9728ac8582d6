/*
 * Splits an amount of gold over several coins and launches them at fixed intervals. Each coin runs
 * its own `Fly` coroutine: pop up, move, land, clean up. In a flight to the counter each coin then
 * settles its share, while a custom flight reports shares through `onHit`. The last coin completes
 * the shared task and destroys the effect.
 */
#include "ui/effects/ui_fx_gold.h"

#include <algorithm>

#include "data/player/user.h"
#include "data/rewards/reward_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_manager_extension.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/services.h"
#include "foundation/tween/tween_utils.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "ui/effects/floating_number_ui.h"

namespace {

void Settle(int share) {
  const Ref<RewardManager> rewards = Services::rewardManager();
  if (!rewards) return;  // The program is ending.
  // Floating coins are already part of the player's gold, so landing only lowers the floating
  // amount: a share of 4 out of 10 leaves 6, and the counter rises by 4. With only 3 floating, the
  // whole share goes to the gold and the 3 stay.
  if (rewards->GetFloatingRewardAmount(RewardType::coin) >= share) {
    rewards->RemoveFloatingReward(RewardType::coin, share);
  } else {
    User::cur().SetGold(User::cur().Gold() + share);
  }
}

}  // namespace

void UIFxGold::Describe(Fields& fields) {
  fields("scaleUpTD", scaleUpTD)("moveTD", moveTD);
  fields("goldPanelScaleTD", goldPanelScaleTD)("glowScaleTD", glowScaleTD);
  fields("goldQuantity", goldQuantity)("goldDelayBetween", goldDelayBetween);
  fields("fxPosRandomArea", fxPosRandomArea)("m_RT", m_RT);
  fields("glowTemplate", glowTemplate)("glowPSTemplate", glowPSTemplate);
  fields("goldTemplate", goldTemplate)("goldTextTemplate", goldTextTemplate);
  fields("appearAudio", appearAudio)("reachTargetAudio", reachTargetAudio);
  fields("reachTargetAudioFinal", reachTargetAudioFinal);
}

Task<bool> UIFxGold::CreateGoldFx(Ref<Transform> goldPanel, int goldAmount) {
  return Launch({.toCounter = true, .goldPanel = goldPanel}, goldAmount);
}

Task<bool> UIFxGold::CreateGoldFxCustom(Vec3 targetPos, int goldAmount, Action<int> OnGoldFxHit) {
  return Launch({.targetPos = targetPos, .onHit = std::move(OnGoldFxHit)}, goldAmount);
}

void UIFxGold::CreateGoldText(int goldAmount) {
  Instantiate(goldTextTemplate, Beside(GetTransform().Position()))->Init(goldAmount);
}

Task<bool> UIFxGold::Launch(const Flight& flight, int goldAmount) {
  AudioManagerExtension::Play(appearAudio);
  // At least one coin flies, which also keeps the division below from dividing by zero.
  const int coinCount = std::max(1, goldQuantity);
  for (int i = 0; i < coinCount; ++i) {
    const bool isLast = i == coinCount - 1;
    // The last coin takes the remainder so that the shares add up: 17 over 5 coins gives 3, 3, 3,
    // 3 and 5, and 3 over 5 gives 0, 0, 0, 0 and 3.
    const Coin coin{goldAmount / coinCount + (isLast ? goldAmount % coinCount : 0), i == 0, isLast};
    // Captures by copy, because the flight and the coin are locals that are gone by the time a
    // delayed start runs.
    const auto start = [=, this] {
      Fly(this, flight, coin);
      if (isLast) CreateGoldText(goldAmount);
    };
    qRn_Utils::WaitAndDoUtil::WaitAndDo(this, goldDelayBetween * static_cast<float>(i), start);
  }
  return flight.landed.GetTask();
}

// Static, with parameters taken by value, so that the coroutine owns what it needs after each
// wait. The effect may be gone by then, which is why it is checked again before it is destroyed.
Task<> UIFxGold::Fly(Ref<UIFxGold> effect, Flight flight, Coin coin) {
  Ref<Transform> visual;
  try {
    visual = effect->CreateCoin();
    co_await TweenUtils::DOScale(visual, effect->scaleUpTD).Ended();
    co_await effect->MoveToTarget(visual, flight).Ended();
    effect->Land(flight, coin);
  } catch (const std::exception&) {
    // The coin is only for show: what it carries arrives all the same.
  }
  // Still null if creating the coin is what failed.
  if (visual) visual->GetObject().Destroy();
  if (coin.isLast) {
    flight.landed.Complete(true);
    if (effect) effect->GetObject().Destroy();
  }
  if (flight.toCounter) Settle(coin.amount);
}

Ref<Transform> UIFxGold::CreateCoin() const {
  const Ref<Transform> coin = Instantiate(goldTemplate, Beside(GetTransform().Position()));
  const Vec2 scatter = Random::Shared().InsideUnitCircle() * fxPosRandomArea;
  // The scatter is added in local units, after the coin has been placed at the effect's world
  // position.
  coin->SetLocalPosition(Vec2(coin->LocalPosition()) + scatter);
  return coin;
}

Tween UIFxGold::MoveToTarget(Ref<Transform> coin, const Flight& flight) {
  if (!flight.toCounter) {
    moveTD.valueV3 = flight.targetPos;
    return TweenUtils::DOMove(coin, moveTD);
  }
  // This is the way to the counter only for a coin that has popped up to a scale of 1.
  const Vec2 way = coin->InverseTransformPoint(Vec2(flight.goldPanel->Position()));
  // `way` is an offset as seen from the coin, so its own position is added: a coin at (100, 50)
  // with a way of (200, 300) goes to (300, 350).
  moveTD.valueV3 = coin->LocalPosition() + Vec3(way, 0);
  return TweenUtils::DOLocalMove(coin, moveTD);
}

void UIFxGold::Land(const Flight& flight, const Coin& coin) const {
  const Placement there =
      Beside(flight.toCounter ? flight.goldPanel->Position() : flight.targetPos);
  TweenUtils::DOScale(Instantiate(glowTemplate, there), glowScaleTD);
  Instantiate(glowPSTemplate, there);
  if (flight.toCounter) {
    // Coins can land while the panel is still animating from the one before. That tween is first
    // brought to its end, so the new one starts from a finished scale; the id set below is how the
    // next coin finds it.
    Tweens::Kill(flight.goldPanel, true);
    TweenUtils::DOScale(flight.goldPanel, goldPanelScaleTD).SetId(flight.goldPanel);
  }
  Services::audioManager()->Vibrate();
  // Tested before `isFirst`, because a single coin is both and should sound the final clip. Coins
  // in between land without a clip.
  if (coin.isLast) {
    AudioManagerExtension::Play(reachTargetAudioFinal);
  } else if (coin.isFirst) {
    AudioManagerExtension::Play(reachTargetAudio);
  }
  flight.onHit(coin.amount);
}
