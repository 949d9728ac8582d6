#pragma once

#include <span>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/text/markup.h"

enum class TextAlign { left, center, right };
constexpr auto EnumNames(TextAlign) { return Names("left", "center", "right"); }

enum class VerticalAlign { top, middle, bottom };
constexpr auto EnumNames(VerticalAlign) { return Names("top", "middle", "bottom"); }

/// Breaks symbols into lines, and places them in a box.
class TextLayout {
 public:
  struct Settings {
    bool operator==(const Settings&) const = default;

    Rect box;  // A side of no length sets no limit.
    float fontSize = 48;
    float minFontSize = 0;  // Above 0, a text that does not fit shrinks as far as this.
    bool wrap = true;
    TextAlign align = TextAlign::center;
    VerticalAlign verticalAlign = VerticalAlign::middle;
    float lineSpacing = 1;
    float letterSpacing = 0;  // In ems.
  };
  /// Where a symbol stands.
  struct Place {
    /// The room that it takes in its line.
    Rect Cell() const;
    /// Where its sprite goes, if it is one.
    Rect SpriteRect() const;

    Vec2 origin{0};  // On the baseline.
    float size = 0;  // Its em.
    float advance = 0;
  };

  void Arrange(std::span<const Markup::Symbol> symbols, const Settings& settings);

  /// One for each symbol.
  const std::vector<Place>& Places() const { return places; }
  /// The font size, after any shrinking.
  float FontSize() const { return fontSize; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// The room that the lines take together.
  Vec2 Size() const { return size; }

 private:
  struct Line {
    std::size_t begin, end;
    float width = 0;
    float depth = 0;  // Of the baseline, below the top of the text.
  };

  bool Flow(std::span<const Markup::Symbol> symbols, const Settings& settings);
  std::size_t LineEnd(std::span<const Markup::Symbol> symbols, std::size_t begin,
                      float width) const;
  void AddLine(std::span<const Markup::Symbol> symbols, Line line, float lineSpacing);
  void Align(const Settings& settings);

  std::vector<Place> places;
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
};
