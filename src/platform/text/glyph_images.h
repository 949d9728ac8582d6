#pragma once

#include "platform/core/math.h"

/// A character's distance field in the glyph sheet.
struct GlyphImage {
  /// With the sheet's spread, this settles how far an outline can reach.
  static constexpr float texelsPerEm = 44;

  /// Made at first use. Null for a character that shows nothing, or when the sheet is full.
  static const GlyphImage* Of(char32_t character);

  Rect place;   // In the sheet.
  Rect bounds;  // In ems from the character's origin, the spread included.
};
