#include "platform/canvas/mask.h"

Stencil Mask::StencilFor(const SceneObject& object) const {
  if (&object != &GetObject()) return {.compare = Stencil::Compare::equal, .reference = mark};
  return {.operation = Stencil::Operation::replace, .reference = mark, .showsColor = showGraphic};
}

void Mask::OnCreate() {
  // Each mask leaves a mark of its own, so that none needs to be wiped off the stencil.
  static std::uint8_t lastMark = 0;
  mark = lastMark = lastMark % 255 + 1;
}
