#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace art {

/// Red, green and blue, each already multiplied by the alpha that follows them.
using Pixel = std::array<uint8_t, 4>;

/// Pixels, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels = std::vector<Pixel>(width * height);

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace art
