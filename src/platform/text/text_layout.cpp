/*
 * Breaks symbols into lines and places them in a box whose y axis points up. Arrange runs Flow at
 * smaller and smaller font sizes until the text fits or the minimum is reached, and then calls
 * Align once. Flow measures the symbols, LineEnd picks where a line stops, and AddLine sets
 * positions along the line and the depth of its baseline. Until Align adds the box's offset,
 * origins are relative to the start of their own line.
 */
#include "platform/text/text_layout.h"

#include <limits>

#include "platform/text/font.h"

namespace {

// In ems.
constexpr float lineHeight = 1.3f;
constexpr float margin = 0.12f;  // Above the first line's capitals and below the last baseline.
constexpr float spriteHeight = 1.2f;
constexpr float spriteGap = 0.08f;  // On each side.

constexpr float shrinkStep = 0.96f;

float AdvanceOf(const Markup::Symbol& symbol) {
  if (symbol.sprite) {
    // The width follows the picture's proportions: one twice as wide as high takes 2.4 + 0.16 =
    // 2.56 ems.
    return spriteHeight * symbol.sprite.Size().x / symbol.sprite.Size().y + 2 * spriteGap;
  }
  return symbol.character == U'\n' ? 0 : Font::Default().Advance(symbol.character);
}

bool IsBlank(const Markup::Symbol& symbol) {
  return symbol.character == U' ' || symbol.character == U'\n';
}

bool MayBreakAfter(const Markup::Symbol& symbol) {
  return IsBlank(symbol) || symbol.character == U'/' || symbol.character == U'-';
}

float LimitOf(float length) { return length > 0 ? length : std::numeric_limits<float>::max(); }

/// The share of the spare room that lies before the text.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the enumerators' order: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(alignment) / 2;
}

}  // namespace

Rect TextLayout::Place::Cell() const {
  // The leading is split evenly, so the capitals stand in the middle of the cell.
  const float cap = Font::Default().CapHeight(), leading = (lineHeight - cap) / 2;
  return {origin - Vec2(0, leading * size), origin + Vec2(advance, (cap + leading) * size)};
}

Rect TextLayout::Place::SpriteRect() const {
  const Vec2 half(advance / 2 - spriteGap * size, spriteHeight * size / 2);
  return {Cell().Center() - half, Cell().Center() + half};
}

void TextLayout::Arrange(std::span<const Markup::Symbol> symbols, const Settings& settings) {
  fontSize = settings.fontSize;
  // Size 48 is followed by 46.08 and so on. The last step is clamped to the minimum, which still
  // gets its own Flow, and that result is kept even if it does not fit.
  while (!Flow(symbols, settings) && settings.minFontSize > 0 && fontSize > settings.minFontSize) {
    fontSize = std::max(fontSize * shrinkStep, settings.minFontSize);
  }
  Align(settings);
}

/// Breaks the lines at the present size. True when they fit the box with every word whole.
bool TextLayout::Flow(std::span<const Markup::Symbol> symbols, const Settings& settings) {
  places.clear();
  for (const Markup::Symbol& symbol : symbols) {
    const float em = fontSize * symbol.look.scale;
    const float spacing = symbol.sprite ? 0 : settings.letterSpacing;
    // Half the letter spacing goes before the glyph and half after it.
    places.push_back({Vec2(spacing * em / 2, 0), em, (AdvanceOf(symbol) + spacing) * em});
  }

  const Vec2 limit(LimitOf(settings.box.Size().x), LimitOf(settings.box.Size().y));
  lines.clear();
  size = Vec2(0);
  bool wordsAreWhole = true;
  // LineEnd returns more than `begin`, so the loop moves on even when one symbol is wider than the
  // box.
  for (std::size_t begin = 0; begin < symbols.size(); begin = lines.back().end) {
    const std::size_t end = LineEnd(symbols, begin, settings.wrap ? limit.x : LimitOf(0));
    // A line cut inside a word counts as not fitting, so that Arrange tries a smaller size first.
    wordsAreWhole &= end == symbols.size() || MayBreakAfter(symbols[end - 1]);
    AddLine(symbols, {begin, end}, settings.lineSpacing);
  }
  return wordsAreWhole && size.x <= limit.x && size.y <= limit.y;
}

std::size_t TextLayout::LineEnd(std::span<const Markup::Symbol> symbols, std::size_t begin,
                                float width) const {
  // 0 means no break yet, as a real one is at least 1.
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = begin; i < symbols.size(); ++i) {
    // A newline belongs to the line it ends, so one at the very end of the text opens no further
    // line.
    if (symbols[i].character == U'\n') return i + 1;
    pen += places[i].advance;
    // Blanks may hang over the edge. With a width of 10 and advances of 4, "ab cd" passes the
    // limit at the space but is cut at the c, back to index 3.
    if (pen > width && i > begin && !IsBlank(symbols[i])) return lastBreak ? lastBreak : i;
    if (MayBreakAfter(symbols[i])) lastBreak = i + 1;
  }
  return symbols.size();
}

void TextLayout::AddLine(std::span<const Markup::Symbol> symbols, Line line, float lineSpacing) {
  float pen = 0, em = 0;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    places[i].origin.x += pen;
    pen += places[i].advance;
    // Trailing blanks do not count, so they cannot push centred or right-aligned text aside.
    if (!IsBlank(symbols[i])) line.width = pen;
    // A newline gives height only to a line that holds nothing else.
    if (symbols[i].character != U'\n' || i == line.begin) em = std::max(em, places[i].size);
  }
  line.depth = lines.empty() ? (margin + Font::Default().CapHeight()) * em
                             : lines.back().depth + lineHeight * lineSpacing * em;
  // The height is replaced each time, so the last line's depth decides it.
  size = {std::max(size.x, line.width), line.depth + margin * em};
  lines.push_back(line);
}

void TextLayout::Align(const Settings& settings) {
  const Rect& box = settings.box;
  // Spare room may be negative: text too tall for the box then sticks out evenly at both ends when
  // in the middle.
  const float top = box.max.y - (box.Size().y - size.y) * ShareBefore(settings.verticalAlign);
  for (const Line& line : lines) {
    const float left = box.min.x + (box.Size().x - line.width) * ShareBefore(settings.align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      places[i].origin += Vec2(left, top - line.depth);
    }
  }
}
