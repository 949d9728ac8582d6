/*
 * Fits the parts of a double dispenser to it. On the first frame a skin takes its side and its
 * colour from the dispenser. A pipe is fitted while editing, when its body and spline are
 * stretched across to the dispenser, and its top is stretched on creation.
 */
#include "gameplay/unused/double_dispenser_parts.h"

#include "foundation/utils/values.h"
#include "gameplay/balls/dispenser_colors.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "gameplay/dispensers/skins/pipes.h"
#include "platform/render/spline_path.h"
#include "platform/render/sprite_renderer.h"

void DispenserDouble_DispenserSkin::Describe(Fields& fields) {
  fields("isLeft", isLeft)("colorSpriteRenderers", colorSpriteRenderers);
  fields("dispenserDouble", dispenserDouble)("dispenserColorsSO", dispenserColorsSO);
}

void DispenserDouble_DispenserSkin::OnFirstFrame() {
  // A width of 3 puts the left half at -1.5 and the right half at 1.5.
  const float x = dispenserDouble->Width() / (isLeft ? -2 : 2);
  GetTransform().SetLocalPosition(Utils::Set(GetTransform().LocalPosition(), {.x = x}));
  const int colorIndex = isLeft ? dispenserDouble->ColorLeft() : dispenserDouble->ColorRight();
  for (const Ref<SpriteRenderer>& renderer : colorSpriteRenderers) {
    renderer->SetColor(dispenserColorsSO->Skin(colorIndex).color);
  }
}

void DispenserDoublePipe::Describe(Fields& fields) {
  fields("mirrorX", mirrorX)("bodyXOffset", bodyXOffset)("positionYOffset", positionYOffset);
  fields("knot4XOffset", knot4XOffset)("knot3XOffset", knot3XOffset);
  fields("dispenser", dispenser)("top", top)("body", body)("spline", spline);
}

void DispenserDoublePipe::WhileEditing() {
  const Vec3 here = GetTransform().Position();
  const Vec3 there = dispenser->Position();
  // Positive when the dispenser lies to the right with mirrorX, or to the left without it: from 1
  // to 4 mirrored is 3.
  const float span = mirrorX ? there.x - here.x : here.x - there.x;
  body->SetSize({span + bodyXOffset, body->Size().y});
  // Only y changes, so the span measured above still holds.
  GetTransform().SetPosition(Utils::Set(here, {.y = there.y + positionYOffset}));
  // A wider span pushes both knots further towards negative x, mirrored or not: an offset of 0.5
  // and a span of 3 give -2.5.
  SetKnotX(*spline, 4, knot4XOffset - span);
  SetKnotX(*spline, 3, knot3XOffset - span);
}

void DispenserDoublePipe::OnCreate() { StretchToViewTop(*top, top->GetTransform().Position().y); }
