/*
 * Adds balls to the dispensers, with a flight to show for each. UseBooster opens a screen;
 * cancelling only closes it, while confirming spends one booster and calls AddBalls. That starts
 * the flights one after another and waits for them all. In each flight a ball grows at a random
 * spot, moves to its dispenser and runs its landing action, and only then does the dispenser's
 * count rise.
 */
#include "gameplay/boosters/booster_button_extra_ball.h"

#include "data/player/user.h"
#include "foundation/audio/audio_manager_extension.h"
#include "foundation/lifecycle/wait_and_do_util.h"
#include "foundation/tween/tween_utils.h"
#include "gameplay/balls/ball_skin.h"
#include "gameplay/boosters/booster_screens.h"
#include "gameplay/dispensers/dispenser.h"
#include "gameplay/dispensers/dispenser_amount_increaser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/core/random.h"
#include "platform/render/sorting.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr int flyingBallOrder = 8;
constexpr float pitchRange = 0.05f;

/// What a ball does when it lands. The first of a dispenser's announces them all.
Action<> Landing(Ref<DispenserBase> dispenser, bool isFirst, int amount) {
  // Captures by value, because the action runs long after the function that made it has returned.
  return [=] {
    dispenser->IncreaseBall(1);
    // With an amount of 3, each landing adds one ball, but the increase of 3 is announced once, at
    // the first.
    if (isFirst) dispenser->AmountIncreaser()->IncreaseBallAmount(amount);
  };
}

}  // namespace

void BoosterButtonExtraBall::Describe(Fields& fields) {
  BoosterButtonBase::Describe(fields);
  fields("scaleUpTD", scaleUpTD)("moveTD", moveTD)("dispenserScaleTD", dispenserScaleTD);
  fields("goldDelayBetween", goldDelayBetween)("fxPosRandomArea", fxPosRandomArea);
  fields("screenDarkenerTemplate", screenDarkenerTemplate);
  fields("ballVisualTemplate", ballVisualTemplate)("glowTemplate", glowTemplate);
  fields("ballAppearAudio", ballAppearAudio)("ballDisappearAudio", ballDisappearAudio);
}

void BoosterButtonExtraBall::UseBooster() {
  screenDarkener = Instantiate(screenDarkenerTemplate);
  screenDarkener->screenDarkener->OnCloseButtonClicked.AddListener(
      {this, &BoosterButtonExtraBall::OnCancel});
  screenDarkener->button->onClick.AddListener({this, &BoosterButtonExtraBall::OnConfirm});
}

void BoosterButtonExtraBall::OnConfirm() {
  User::cur().AddBoosterAmount(Booster::extraBall, -1);
  AddBalls(1);
}

void BoosterButtonExtraBall::OnCancel() { screenDarkener->screenDarkener->Close(); }

Task<> BoosterButtonExtraBall::AddBalls(int amount) {
  // Lives in the coroutine until the last flight has been awaited, so input stays blocked all that
  // time.
  const PopupManager::BlockInput blocked;
  // AddBalls is public and can be called without the booster's screen having been opened.
  if (screenDarkener) screenDarkener->screenDarkener->Close();
  const std::vector<AnyTask> flights = LaunchBalls(amount);
  co_await WhenAll(flights);
}

std::vector<AnyTask> BoosterButtonExtraBall::LaunchBalls(int amount) {
  std::vector<AnyTask> flights;
  const auto launch = [&](int color, Ref<IDispenser> dispenser, Action<> landing) {
    // The number of flights already queued sets the delay: at 0.5 seconds apart, the first three
    // start at 0, 0.5 and 1.
    const float delay = goldDelayBetween * static_cast<float>(flights.size());
    // The inner lambda copies the colour, dispenser and landing, since `launch` returns before the
    // delay is over.
    flights.emplace_back(qRn_Utils::WaitAndDoUtil::WaitAndDoAsync(
        this, delay, [=, this] { return CreateBallVisual(color, dispenser, landing); }));
  };
  for (const Ref<Dispenser>& single : GameplayManager::instance->dispensers) {
    for (int i = 0; i < amount; ++i) {
      launch(single->ColorIndex(), single, Landing(single, i == 0, amount));
    }
  }
  for (const Ref<DispenserDouble>& pair : GameplayManager::instance->doubleDispensers) {
    for (int i = 0; i < amount; ++i) {
      // The left ball lands with an empty action and the right one carries the landing, so a pair
      // calls IncreaseBall once, not twice.
      launch(pair->ColorLeft(), pair, {});
      launch(pair->ColorRight(), pair, Landing(pair, i == 0, amount));
    }
  }
  return flights;
}

Task<> BoosterButtonExtraBall::CreateBallVisual(int ballColor, Ref<IDispenser> dispenser,
                                                Action<> OnComplete) {
  AudioManagerExtension::PlayRandomPitch(ballAppearAudio, 1, pitchRange);
  const Vec3 start(Random::Shared().InsideUnitCircle() * fxPosRandomArea, 0);
  const Ref<BallSkin> skin = Instantiate(ballVisualTemplate, {.worldPosition = start});
  skin->sortingGroup->SetSortingOrder(flyingBallOrder);
  skin->Init(ballColor);
  const Ref<Transform> ball = skin->GetTransform();
  ball->SetLocalScale(Vec3(0));
  co_await TweenUtils::DOScale(ball, scaleUpTD).Ended();

  // Flights overlap and share moveTD, so the target is written right before the move starts, with
  // no co_await between them in which another flight could replace it.
  moveTD.valueV3 = Vec3(dispenser->GetExtraBallTargetPos(), 0);
  co_await TweenUtils::DOMove(ball, moveTD).Ended();

  const Ref<Transform> target = dispenser->Transform();
  // Balls may land while the pulse of an earlier one still runs on this dispenser; that one is
  // ended first, found by the id set below, so that two never scale it together.
  Tweens::Kill(target, true);
  // Two yoyo loops go out and back, leaving the dispenser at the scale it started from.
  TweenUtils::DOScale(target, dispenserScaleTD).SetLoops(2, LoopType::yoyo).SetId(target);
  // Reads the ball's position for the glow before the ball is destroyed.
  Instantiate(glowTemplate, {.worldPosition = ball->Position()});
  ball->GetObject().Destroy();
  OnComplete();
  AudioManagerExtension::PlayRandomPitch(ballDisappearAudio, 1, pitchRange);
}
