/*
 * Draws with a copy of the base material whose stencil comparison is set to not-equal.
 */
#include "ui/controls/image_inverse_mask.h"

#include "foundation/qrn_debug.h"

const Material& ImageInverseMask::MaterialForRendering() {
  const Material& base = Image::MaterialForRendering();
  // The optional starts empty and so differs from any material, which forces the first copy; later
  // ones follow a changed base.
  if (copiedFrom != base) {
    copiedFrom = inverse = base;
    inverse.SetInt("_StencilComp", static_cast<int>(Stencil::Compare::notEqual));
    QRNDebug::Log("MATERIAL CREATED FOR INVERSE MASK!");
  }
  return inverse;
}
