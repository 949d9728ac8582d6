#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/graphic.h"
#include "platform/text/font.h"
#include "platform/text/font_material.h"
#include "platform/text/text_layout.h"

/// UTF-8 text with tags (see markup.h), on a canvas or in the world. Its font size is in its
/// object's own units. On an object that is no rectangle it is aligned about the origin.
/// Unlike other graphics it takes no presses unless told to.
class Text final : public Graphic {
 public:
  Text() { SetTakesPresses(false); }
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  /// The text without its tags.
  const std::string& PlainText() const { return Parsed().plainText; }

  float FontSize() const { return settings.fontSize; }
  void SetFontSize(float value);
  const Font& GetFont() const { return Font::Default(); }
  const FontMaterial& GetFontMaterial() const { return fontMaterial; }
  void SetFontMaterial(const FontMaterial& value) { fontMaterial = value; }

  /// Its lines as they are now drawn.
  const TextLayout& Layout() const;
  /// The id of the link at a world point, if there is one.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;

 private:
  /// Laid out early, so that scrolling it into sight allocates nothing.
  void OnFirstFrame() override { Layout(); }
  void Paint(DrawList& list) override;
  void PaintGlyphs(DrawList& list, GlyphStyle style, Vec2 offset, bool isFace) const;
  void PaintSprites(DrawList& list) const;
  const Markup& Parsed() const;

  std::string text;
  TextLayout::Settings settings;
  FontMaterial fontMaterial;

  mutable bool parsed = false;
  mutable Markup markup;
  mutable std::optional<TextLayout::Settings> arrangedFor;
  mutable TextLayout layout;
};
