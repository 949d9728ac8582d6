#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/sprite.h"

/// A text with its tags worked out. These are known; anything else is shown as it stands:
///
///   <sprite name=coin>              a picture as high as the line
///   <color=#rrggbb>...</color>      also #rrggbbaa
///   <size=40>...</size>             in the font size's units, or a share of it: <size=70%>
///   <style=name>...</style>         from the asset "TextStyles"
///   <link="id">...</link>
struct Markup {
  struct Look {
    std::optional<Color> color;
    float scale = 1;  // Of the font size.
    int link = -1;    // Its place among `links`.
  };
  /// A character, or a sprite in the place of one.
  struct Symbol {
    char32_t character = 0;
    Sprite sprite;
    Look look;
  };

  /// Replaces what it holds.
  void Parse(std::string_view text, float fontSize);

  std::vector<Symbol> symbols;
  std::vector<std::string> links;
  std::string plainText;
};
