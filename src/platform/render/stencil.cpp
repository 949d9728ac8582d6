/*
 * Converts stencil settings to and from a material's integer properties.
 */
#include "platform/render/stencil.h"

#include "platform/render/material.h"

namespace {

constexpr int allChannels = 15;

}  // namespace

Stencil Stencil::Of(const MaterialProperties& material) {
  // A material without these two properties always passes and shows colour. Any mask but 0 counts
  // as showing, so 8 is written back as 15.
  return {static_cast<Compare>(material.GetInt("_StencilComp", static_cast<int>(Compare::always))),
          static_cast<Operation>(material.GetInt("_StencilOp")),
          static_cast<std::uint8_t>(material.GetInt("_Stencil")),
          material.GetInt("_ColorMask", allChannels) != 0};
}

void Stencil::WriteTo(MaterialProperties& material) const {
  material.SetInt("_StencilComp", static_cast<int>(compare));
  material.SetInt("_StencilOp", static_cast<int>(operation));
  material.SetInt("_Stencil", reference);
  material.SetInt("_ColorMask", showsColor ? allChannels : 0);
}
