/*
 * Lines up one ball per pair of the dispenser along a spline, each held by its distance from the
 * start. Place turns that distance into a world position, both when a ball is made and at every
 * step of its drop. Pairs beyond the path's capacity are also reported to the top sorter, where
 * one is set. The capacity has to be known before the first change arrives, so the listener is
 * added last.
 */
#include "gameplay/dispensers/displays/double_ball_sorter.h"

#include <algorithm>

#include "foundation/tween/tween_utils.h"
#include "gameplay/balls/ball_skin.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "gameplay/dispensers/displays/double_top_ball_sorter.h"
#include "platform/render/spline_path.h"
#include "platform/scene/fields.h"

void DispenserDoubleBallSorter::Describe(Fields& fields) {
  BallDisplay::Describe(fields);
  fields("isLeft", isLeft)("ballPosOffset", ballPosOffset)("ballSize", ballSize);
  fields("spline", spline)("dispenser", dispenser)("topBallSorter", topBallSorter);
}

void DispenserDoubleBallSorter::OnFirstFrame() {
  const int pairs = dispenser->BallCount();
  Init(pairs, isLeft ? dispenser->ColorLeft() : dispenser->ColorRight());
  ballCapacity = GetBallCapacity();
  if (topBallSorter) {
    // The difference is negative when the path has room to spare, which the top sorter takes as no
    // pairs.
    topBallSorter->Init(pairs - ballCapacity, dispenser->ColorLeft(), dispenser->ColorRight());
  }
  dispenser->OnBallAmountChanged().AddListener({this, &DispenserDoubleBallSorter::OnBallsChanged});
}

void DispenserDoubleBallSorter::Init(int ballCount, int color) {
  colorIndex = color;
  instantiatedBallVisuals.clear();
  while (Size() < ballCount) InstantiateBall();
}

int DispenserDoubleBallSorter::GetBallCapacity() const {
  // With an offset of 0.5, a ball size of 1 and a path 4 long, slots 0 to 3 lie at 0.5 to 3.5 and
  // slot 4 at 4.5, so the result is 4. The ball size must be positive for the loop to end.
  int slots = 0;
  while (SlotDistance(slots) / spline->Length() <= 1) ++slots;
  return slots;
}

Vec3 DispenserDoubleBallSorter::EvaluatePositionLength(float& progress, float distance) const {
  // The stored fraction is not clamped: distance 6 on a path of 4 gives 1.5, though the ball is
  // drawn at the end.
  progress = distance / spline->Length();
  // Both ends of the path are covered, so balls beyond them wait there unseen.
  return spline->EvaluatePosition(std::clamp(progress, 0.f, 1.f));
}

void DispenserDoubleBallSorter::Place(BallData& data, float distance) const {
  data.ballPos = distance;
  data.ball->SetPosition(EvaluatePositionLength(data.progress, distance));
}

Ref<BallSkin> DispenserDoubleBallSorter::InstantiateBall() {
  const Ref<BallSkin> visual = MakeVisual(GetObject(), colorIndex);
  const auto data = std::make_shared<BallData>(BallData{visual->GetTransform()});
  Place(*data, SlotDistance(Size()));
  instantiatedBallVisuals.push_back(data);
  return visual;
}

void DispenserDoubleBallSorter::OnBallsChanged(int, int amountCur) {
  if (amountCur == Size()) return;
  while (Size() < amountCur) PopIn(*InstantiateBall());
  if (amountCur < Size()) {
    for (int slot = 0; slot < Size(); ++slot) SlideDown(slot);
    // Keeps the last amountCur balls, as the ones leaving are at the front. A negative amount
    // empties the list.
    instantiatedBallVisuals.erase(instantiatedBallVisuals.begin(),
                                  instantiatedBallVisuals.end() - std::max(amountCur, 0));
  }
  if (topBallSorter) topBallSorter->OnBallsChanged(0, amountCur - ballCapacity);
}

void DispenserDoubleBallSorter::SlideDown(int slot) {
  const std::shared_ptr<BallData> data = instantiatedBallVisuals[slot];
  const AnyRef id = data->ball->GetObject();
  Tweens::Kill(id);
  // Place updates ballPos during a drop, so a ball interrupted halfway goes on from where it is
  // instead of jumping.
  ballDropTD.valueStart = data->ballPos;
  // Slot 0 aims one ball size before its own place, by default at -0.5, which Place shows as the
  // start of the path.
  ballDropTD.value = SlotDistance(slot - 1);
  const auto place = [this, data](float distance) { Place(*data, distance); };
  Roll(data->ball, TweenUtils::To(data->ball, place, ballDropTD), slot, id);
}
