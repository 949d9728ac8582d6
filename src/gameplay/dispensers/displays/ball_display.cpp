/*
 * Builds the balls shown in a pipe and animates them. A derived class creates one through
 * MakeVisual or Stack and may pass it to PopIn to let it grow. When the supply drops, Lower slides
 * the column and hands each move to Roll, which adds the spin and the stagger. In a column the
 * vector index is the slot, so erasing from the front renumbers the balls that stay.
 */
#include "gameplay/dispensers/displays/ball_display.h"

#include "foundation/tween/tween_utils.h"
#include "gameplay/balls/ball_skin.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"

void BallDisplay::Describe(Fields& fields) {
  fields("ballDropTD", ballDropTD)("ballDropRotateTD", ballDropRotateTD);
  fields("ballDropDelay", ballDropDelay)("addBallScaleUpTD", addBallScaleUpTD);
  fields("ballVisualTemplate", ballVisualTemplate);
}

Ref<BallSkin> BallDisplay::MakeVisual(SceneObject& parent, int colorIndex) const {
  const Ref<BallSkin> visual = Instantiate(ballVisualTemplate, {parent});
  visual->Init(colorIndex);
  visual->GetTransform().SetLocalRotation(Random::Shared().Range(0, 360));
  return visual;
}

void BallDisplay::PopIn(const BallSkin& visual) const {
  TweenUtils::DOScale(visual.GetTransform(), addBallScaleUpTD);
}

void BallDisplay::Roll(Ref<Transform> visual, const Tween& move, int slot, AnyRef id) const {
  // With the default 0.1 s, slot 0 starts at once and slot 3 waits 0.3 s.
  const float delay = ballDropDelay * slot;
  move.SetDelay(delay).SetId(id);
  TweenUtils::DOLocalRotateZ(visual, ballDropRotateTD, RotateMode::fastBeyond360)
      .SetRelative()
      .SetDelay(delay)
      .SetId(id);
}

void BallColumn::Describe(Fields& fields) {
  BallDisplay::Describe(fields);
  fields("distanceBetweenBalls", distanceBetweenBalls)("ballStartY", ballStartY);
}

Ref<BallSkin> BallColumn::Stack(SceneObject& parent, int colorIndex) {
  const Ref<BallSkin> visual = MakeVisual(parent, colorIndex);
  // Size() is read before the ball joins the list, so it is the new ball's own slot: by default
  // the third one stands at 0.78 + 1.5 * 2 = 3.78.
  visual->GetTransform().SetLocalPosition(Vec3(0, SlotY(Size()), 0));
  instantiatedBallVisuals.emplace_back(visual->GetTransform());
  return visual;
}

void BallColumn::Lower(int count, float floorY, AnyRef id) {
  for (int slot = 0; slot < Size(); ++slot) {
    const Ref<Transform> visual = instantiatedBallVisuals[slot];
    // The object and not its transform is the id, so that a ball still popping in reaches its size.
    const AnyRef own = visual->GetObject();
    // With a shared id the caller must end the earlier tweens itself: killing it inside this loop
    // would also stop those just started for lower slots.
    if (!id) Tweens::Kill(own);
    // For a count of 2, slot 2 aims at the place of slot 0, while slot 0 aims at 0.78 - 3 = -2.22,
    // or at floorY if that is higher.
    ballDropTD.value = std::max(SlotY(slot - count), floorY);
    Roll(visual, TweenUtils::DOLocalMoveY(visual, ballDropTD), slot, id ? id : own);
  }
  // The leaving balls already have their tweens, so only the list forgets them. The minimum keeps
  // the range valid when count exceeds the size.
  instantiatedBallVisuals.erase(instantiatedBallVisuals.begin(),
                                instantiatedBallVisuals.begin() + std::min(count, Size()));
}
