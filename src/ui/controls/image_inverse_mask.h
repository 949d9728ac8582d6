#pragma once

#include <optional>

#include "platform/canvas/image.h"

/// An image that shows only where the mask above it has not drawn: a dimmer with a hole in it.
class ImageInverseMask final : public Image {
 public:
  const Material& MaterialForRendering() override;

 private:
  std::optional<Material> copiedFrom;
  Material inverse;
};
