/*
 * Shows tagged text by parsing it, laying it out and drawing it in layers, doing the first two
 * only when needed. Parsed refreshes the markup after a change of text or font size, and Layout
 * arranges it again when the wanted settings differ from the last ones. Both fill mutable caches
 * from const methods. Symbols and places share their indices, so Layout must run before either
 * list is used.
 */
#include "platform/text/text.h"

#include "platform/text/glyph_images.h"

namespace {

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text)("fontMaterial", fontMaterial);
  fields("fontSize", settings.fontSize)("minFontSize", settings.minFontSize)("wrap", settings.wrap);
  fields("align", settings.align)("verticalAlign", settings.verticalAlign);
  fields("lineSpacing", settings.lineSpacing);
}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  parsed = false;
}

void Text::SetFontSize(float value) {
  // Sizes in tags are stored as shares of the font size, so a new one calls for a new parse.
  if (std::exchange(settings.fontSize, value) != value) parsed = false;
}

const TextLayout& Text::Layout() const {
  // This comes first because a new parse clears `arrangedFor`, which is compared below.
  const Markup& content = Parsed();
  TextLayout::Settings wanted = settings;
  // The box and the letter spacing are fetched on each call, so a resized object or a new font
  // weight is noticed by the comparison.
  wanted.box = LocalBounds();
  wanted.letterSpacing = fontMaterial.weight;
  if (arrangedFor != wanted) layout.Arrange(content.symbols, arrangedFor.emplace(wanted));
  return layout;
}

std::optional<std::string> Text::LinkAt(Vec2 worldPoint) const {
  const Vec2 point = GetTransform().InverseTransformPoint(worldPoint);
  // Layout also brings `markup` up to date for the loop below.
  const auto& places = Layout().Places();
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int link = markup.symbols[i].look.link;
    if (link >= 0 && places[i].Cell().Contains(point)) return markup.links[link];
  }
  return std::nullopt;
}

// Shadows, outlines and faces each take a pass, so that no letter's outline cuts into its
// neighbour.
void Text::Paint(DrawList& list) {
  // The painting methods read `markup` and `layout` directly, so both must be fresh by now.
  Layout();
  const FontMaterial& look = fontMaterial;
  // From ems to texels of the sheet: a weight of 0.015 is 0.66 texels.
  const float face = look.weight * GlyphImage::texelsPerEm;
  const float outline = face + look.outlineWidth * GlyphImage::texelsPerEm;
  const float softness = look.shadowSoftness * GlyphImage::texelsPerEm;
  // The layers lie on one another, so those behind fade sooner than the face to keep it clean.
  const float backing = GetColor().a * GetColor().a;
  if (look.shadowColor.a > 0) {
    // At an alpha of 0.5 the shadow and outline are multiplied by 0.25, the face by 0.5.
    const Color shadow = Faded(look.shadowColor, backing);
    // The shadow takes the outline's weight, so it is cast by the outlined shape and not the bare
    // face.
    PaintGlyphs(list, {.color = shadow, .weight = outline, .softness = softness}, look.shadowOffset,
                false);
  }
  if (look.outlineWidth > 0) {
    PaintGlyphs(list, {.color = Faded(look.outlineColor, backing), .weight = outline}, {}, false);
  }
  PaintGlyphs(list, {.weight = face}, {}, true);
  PaintSprites(list);
}

void Text::PaintGlyphs(DrawList& list, GlyphStyle style, Vec2 offset, bool isFace) const {
  for (std::size_t i = 0; i < markup.symbols.size(); ++i) {
    const Markup::Symbol& symbol = markup.symbols[i];
    // Sprites have character 0, which has no image, so they are passed over here.
    const GlyphImage* image = GlyphImage::Of(symbol.character);
    if (!image) continue;
    if (isFace)
      style.color = symbol.look.color ? Faded(*symbol.look.color, GetColor().a) : GetColor();
    const TextLayout::Place& place = layout.Places()[i];
    // The offset is in ems, so it shrinks and grows with the symbol.
    const Vec2 origin = place.origin + offset * place.size;
    const Rect rect{origin + image->bounds.min * place.size,
                    origin + image->bounds.max * place.size};
    list.AddGlyph(image->place, rect, style);
  }
}

void Text::PaintSprites(DrawList& list) const {
  for (std::size_t i = 0; i < markup.symbols.size(); ++i) {
    if (const Sprite sprite = markup.symbols[i].sprite) {
      list.AddSprite(sprite, layout.Places()[i].SpriteRect(), {.a = GetColor().a});
    }
  }
}

const Markup& Text::Parsed() const {
  if (!std::exchange(parsed, true)) {
    markup.Parse(text, settings.fontSize);
    // The settings may be unchanged although the symbols are new, so the old arrangement has to be
    // forgotten.
    arrangedFor.reset();
  }
  return markup;
}
