/*
 * Sizes pipes from the view and from the dispenser's width. The side pipe does its work on
 * creation, as the ball sorters measure their path at the first frame.
 */
#include "gameplay/dispensers/skins/pipes.h"

#include "gameplay/dispensers/dispenser_double.h"
#include "platform/render/camera.h"
#include "platform/render/spline_path.h"
#include "platform/render/sprite_renderer.h"

void StretchToViewTop(SpriteRenderer& pipe, float bottomY) {
  // Takes the view to be centred on y = 0: in a view 10 high, a pipe starting at -2 becomes 5 + 2
  // = 7 high.
  pipe.SetSize({pipe.Size().x, Camera::MainView().Size().y / 2 - bottomY});
}

void SetKnotX(SplinePath& path, int index, float x) {
  SplinePath::Knot knot = path.Knots().at(index);
  knot.position = {x, knot.position.y, 0};
  path.SetKnot(index, knot);
}

void DispenserPipeTop::Describe(Fields& fields) { fields("sr", sr); }

void DispenserPipeTop::Fit() { StretchToViewTop(*sr, GetTransform().Position().y); }

void DispenserDouble_Pipe::Describe(Fields& fields) {
  fields("widthOffset", widthOffset)("isLeft", isLeft)("sr", sr);
  fields("splinePointMultupliers", splinePointMultupliers);
  fields("splinePointOffsets", splinePointOffsets);
  fields("splineContainer", splineContainer)("dispenserDouble", dispenserDouble);
}

void DispenserDouble_Pipe::OnCreate() {
  const float halfWidth = dispenserDouble->Width() / 2;
  sr->SetSize({halfWidth + widthOffset, sr->Size().y});
  const float side = isLeft ? -1 : 1;
  for (int i = 0; i < std::ssize(splinePointMultupliers); ++i) {
    // A half width of 2, a multiplier of 0.5 and an offset of 0.25 give 1.25, or -1.25 on the
    // left. Each multiplier needs its offset, or at() throws.
    const float fromMiddle = halfWidth * splinePointMultupliers[i] + splinePointOffsets.at(i);
    SetKnotX(*splineContainer, i, side * fromMiddle);
  }
}
