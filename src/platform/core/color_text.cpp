/*
 * Turns a hex colour text into four channels by reading its digits as one 32-bit number.
 */
#include "platform/core/color_text.h"

#include <charconv>
#include <cstdint>

std::optional<Color> ParseColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
    return std::nullopt;
  // Six digits gain an opaque alpha byte: "#ff8000" becomes 0xff8000ff, so both lengths share the
  // shifts below.
  if (text.size() == 7) bits = bits << 8 | 255;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}
