/*
 * Keeps a column of balls as long as its dispenser's supply. The first frame fills it without
 * animation and then subscribes; from there each change either pops balls in at the top or lowers
 * the column.
 */
#include "gameplay/dispensers/displays/ball_visual_sorter.h"

#include <limits>

#include "gameplay/dispensers/dispenser.h"
#include "platform/scene/fields.h"

void Dispenser_BallVisualSorter::Describe(Fields& fields) {
  BallColumn::Describe(fields);
  fields("dispenser", dispenser)("pipe", pipe);
}

void Dispenser_BallVisualSorter::OnFirstFrame() {
  Init(dispenser->BallCount());
  dispenser->OnBallAmountChanged().AddListener({this, &Dispenser_BallVisualSorter::OnBallsChanged});
}

void Dispenser_BallVisualSorter::OnDestroy() {
  if (!dispenser) return;
  dispenser->OnBallAmountChanged().RemoveListener(
      {this, &Dispenser_BallVisualSorter::OnBallsChanged});
}

void Dispenser_BallVisualSorter::Init(int ballCount) {
  // Only the references are dropped here; the ball objects are not destroyed.
  instantiatedBallVisuals.clear();
  while (Size() < ballCount) InstantiateBall();
}

Ref<BallSkin> Dispenser_BallVisualSorter::InstantiateBall() {
  return Stack(pipe->GetObject(), dispenser->ColorIndex());
}

void Dispenser_BallVisualSorter::OnBallsChanged(int, int newBallCount) {
  while (Size() < newBallCount) PopIn(*InstantiateBall());
  // The lowest float sets no floor, so surplus balls slide on below the column: going from 5 to 3,
  // slot 0 moves two full steps down.
  if (newBallCount < Size()) Lower(Size() - newBallCount, std::numeric_limits<float>::lowest());
}
