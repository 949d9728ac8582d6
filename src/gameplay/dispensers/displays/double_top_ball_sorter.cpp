/*
 * Stacks pairs of balls in one column, two slots to a pair, so a count of pairs is doubled before
 * it is compared with Size(). Pairs leave from the bottom, through either OnBallsChanged or
 * PopBall.
 */
#include "gameplay/dispensers/displays/double_top_ball_sorter.h"

#include "gameplay/dispensers/dispenser_double.h"
#include "platform/scene/fields.h"

namespace {

// Where the balls that have left come to rest, out of sight.
constexpr float exitY = -0.7f;

}  // namespace

void DIspenserDoubleTopBallSorter::Describe(Fields& fields) {
  BallColumn::Describe(fields);
  fields("dispenser", dispenser);
}

void DIspenserDoubleTopBallSorter::Init(int ballCount, int colorIndex1, int colorIndex2) {
  ballColorIndex1 = colorIndex1;
  ballColorIndex2 = colorIndex2;
  instantiatedBallVisuals.clear();
  for (int pair = 0; pair < ballCount; ++pair) InstantiateBall();
}

std::array<Ref<BallSkin>, 2> DIspenserDoubleTopBallSorter::InstantiateBall() {
  // A braced list is evaluated left to right, so the first colour is stacked below the second in
  // every pair.
  return {Stack(GetObject(), ballColorIndex1), Stack(GetObject(), ballColorIndex2)};
}

void DIspenserDoubleTopBallSorter::OnBallsChanged(int, int amountCur) {
  const int wanted = 2 * std::max(amountCur, 0);
  while (Size() < wanted) {
    for (const Ref<BallSkin>& visual : InstantiateBall()) PopIn(*visual);
  }
  if (wanted < Size()) Lower(Size() - wanted, exitY);
}

void DIspenserDoubleTopBallSorter::PopBall() {
  if (Size() == 0) return;
  // Lower leaves older tweens running when it is given an id, so those of the previous pop are
  // ended here first.
  Tweens::Kill(this);
  Lower(2, exitY, this);
}
