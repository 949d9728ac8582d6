/*
 * Runs tweens on one rectangle for set lengths of game time and compares its position or angle
 * with hand-worked values. Nearly all motion is linear, so expected values are plain fractions of
 * the way. The tests also follow how tweens end: by finishing, by being killed, or because their
 * target is destroyed.
 */
#include "platform/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace {

class Tweening : public EngineTest {
 protected:
  Tween Slide(float end, float seconds = 1) {
    return Tweens::LocalMove(target, Axis::x, end, seconds).SetEase(Ease::linear);
  }
  // Advances the game first, so successive calls add up to one running clock.
  float XAfter(double seconds) {
    RunSeconds(seconds);
    return target->LocalPosition().x;
  }

  const Ref<RectElement> target =
      Build(R"({"size": [1, 1], "position": [2, 0]})")->GetComponent<RectElement>();
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
  for (int number = 1; number <= 35; ++number) {
    const auto ease = static_cast<Ease>(number);
    const float overshoot = ease >= Ease::flash ? 3 : defaultOvershoot;
    SCOPED_TRACE(EnumNames(ease)[number]);
    EXPECT_EQ(EvaluateEase(ease, 0, overshoot), 0);
    EXPECT_EQ(EvaluateEase(ease, 1, overshoot), 1);
    for (int i = 0; i < 1000; ++i) {
      // Neighbouring samples are a thousandth of the duration apart, so a larger difference means
      // a jump.
      ASSERT_NEAR(EvaluateEase(ease, float(i) / 1000, overshoot),
                  EvaluateEase(ease, float(i + 1) / 1000, overshoot), 0.06);
    }
  }
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::unset, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::inOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(EvaluateEase(Ease::outBack, 0.58f), 1.1f, 1e-3);
}

TEST_F(Tweening, ADelayedRelativeYoyoStartsFromWhereTheTargetThenIs) {
  const Task<> ended = Slide(4).SetDelay(1).SetRelative().SetLoops(2, LoopType::yoyo).Ended();
  EXPECT_EQ(XAfter(0.5), 2);
  target->SetAnchoredPosition({10, 0});
  // The start is read when the delay ends, at 10: half a second later x is 10 + 4 / 2. At 2.25
  // seconds it is a quarter of the way back from 14.
  EXPECT_NEAR(XAfter(1), 12, 1e-3);
  EXPECT_NEAR(XAfter(0.75), 13, 1e-3);
  EXPECT_FALSE(ended.IsCompleted());
  EXPECT_EQ(XAfter(0.75), 10);
  EXPECT_TRUE(ended.IsCompleted());
}

TEST_F(Tweening, FromJumpsAtOnceAndACurveSetsThePace) {
  Slide(10).SetEase(AnimationCurve{{{0, 0, 2, 2}, {0.5f, 1, 2, 0}}}).From();
  EXPECT_EQ(XAfter(0), 10);
  // From swaps the ends, so x runs from 10 to 2. The curve gives 0.5 at 0.25, hence 10 - 8 / 2,
  // and it holds 1 after its last key at 0.5.
  EXPECT_NEAR(XAfter(0.25), 6, 1e-3);
  EXPECT_NEAR(XAfter(0.3), 2, 1e-3);
}

TEST_F(Tweening, KillingFindsTargetsAndIdsAndMayComplete) {
  const auto id = Scenes::CreateObject("id");
  int completions = 0;
  const Task<> ended = Slide(4).SetId(id).OnComplete([&] { ++completions; }).Ended();
  RunSeconds(0.5);
  Tweens::Kill(id);
  EXPECT_TRUE(ended.IsCompleted());
  // Killed halfway from 2 to 4, the target stays where it was; the wait ends, but the completion
  // callback is not called.
  EXPECT_NEAR(XAfter(1), 3, 1e-3);
  EXPECT_EQ(completions, 0);

  Slide(8).OnComplete([&] { ++completions; });
  Tweens::Kill(target, true);
  EXPECT_EQ(XAfter(0), 8);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ASequenceRepeatsTheSameGestureUntilItsTargetGoes) {
  int rounds = 0;
  Sequence sequence;
  sequence.AppendCallback([&] { ++rounds; }).Append(Slide(4)).Append(Slide(0, 0.5f).SetDelay(0.5f));
  const Task<> ended = sequence.SetLoops(Tween::forever).Ended();
  for (int round = 1; round <= 2; ++round) {
    // One round lasts 1 + 0.5 + 0.5 seconds. The second also starts from 2, although the first
    // left x at 0; starting from there would give 2 here.
    EXPECT_NEAR(XAfter(0.5), 3, 1e-3);
    EXPECT_NEAR(XAfter(0.75), 4, 1e-3);
    EXPECT_NEAR(XAfter(0.5), 2, 1e-3);
    EXPECT_EQ(rounds, round);
    RunSeconds(0.25);
  }
  target->GetObject().Destroy();
  RunFrames();
  EXPECT_TRUE(ended.IsCompleted());
}

TEST_F(Tweening, RotateModesChooseTheWay) {
  const struct {
    RotateMode mode;
    float halfway;
  } cases[] = {
      {RotateMode::fast, 0}, {RotateMode::fastBeyond360, 180}, {RotateMode::localAxisAdd, 190}};
  // Going from 20 to 340, fast takes the short way through 0, fastBeyond360 passes 180, and
  // localAxisAdd adds half of 340 to 20.
  for (const auto& each : cases) {
    target->SetLocalRotation(20);
    const Tween tween =
        Tweens::LocalRotate(target, {0, 0, 340}, 1, each.mode).SetEase(Ease::linear);
    RunSeconds(0.5);
    EXPECT_NEAR(std::remainder(target->LocalRotation() - each.halfway, 360), 0, 1e-2);
    // Still half done, it would otherwise go on turning the target in the next case.
    tween.Kill();
  }
}

TEST_F(Tweening, APathIsTravelledAtAnEvenSpeed) {
  Tweens::AnchoredPath(target, {{3, 0}, {3, 3}}, 1, PathType::linear, 1).SetEase(Ease::linear);
  // The path is 1 + 3 long, so half the time covers 2: one to the corner and one up.
  EXPECT_NEAR(XAfter(0.5), 3, 1e-3);
  EXPECT_NEAR(target->AnchoredPosition().y, 1, 1e-3);
}

TEST_F(Tweening, WhatAnEndedTweenHeldMayStartAndKillOthers) {
  const auto atRelease = [this](void*) {
    Tweens::Kill(target);
    for (int i = 0; i < 40; ++i) Slide(7);
  };
  // A shared_ptr calls its deleter even for a null pointer, so atRelease runs when the ended tween
  // lets go of its callback.
  Tweens::Value({}, 0, 1, 0, [held = std::shared_ptr<void>(nullptr, atRelease)](float) {});
  Slide(-7, 9);
  EXPECT_EQ(XAfter(1.5), 7);
  // The nine-second slide would still be counted had the kill missed it.
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, OneThatLastsNoNumberOfSecondsEndsAtOnce) {
  Slide(7, NAN).SetDelay(NAN);
  EXPECT_EQ(XAfter(0.1), 7);
}

}  // namespace
