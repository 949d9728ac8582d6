#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/distance_field.h"

/// The game's typeface. Lengths are in ems, from a character's origin on the baseline.
class Font {
 public:
  /// Reads share/font.ttf at first use, and throws when it cannot.
  static const Font& Default();

  Font();
  ~Font();

  /// Whether it can show every character of a UTF-8 text.
  bool HasGlyphs(std::string_view text) const;
  /// How far a character moves the pen.
  float Advance(char32_t character) const;
  /// The height of a capital letter.
  float CapHeight() const;
  /// A character's shape, with its curves cut into short edges.
  std::vector<OutlineEdge> Outline(char32_t character) const;

 private:
  struct Face;
  std::unique_ptr<Face> face;
};
