/*
 * Falls back to plain text when the font lacks a glyph of the store's price: 99 RUB becomes "99
 * p.", and 5 USD "USD 5".
 */
#include "services/store/price_text.h"

#include <fmt/format.h>

#include "platform/sdk/store.h"
#include "platform/text/font.h"

std::string ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(
    const ProductMetadata& metadata, const Font& font) {
  if (font.HasGlyphs(metadata.priceText)) return metadata.priceText;
  if (metadata.currencyCode == "RUB") return fmt::format("{0} p.", metadata.price);
  return fmt::format("{0} {1}", metadata.currencyCode, metadata.price);
}
