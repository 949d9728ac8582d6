#include "services/store/price_text.h"

#include <fmt/format.h>

#include "platform/sdk/store.h"
#include "platform/text/font.h"

std::string ProductMetadataExtensionMethods::GetLocalizedPriceStringISO(
    const ProductMetadata& metadata, const Font& font) {
  if (font.HasGlyphs(metadata.localizedPriceString)) return metadata.localizedPriceString;
  if (metadata.isoCurrencyCode == "RUB") return fmt::format("{0} p.", metadata.localizedPrice);
  return fmt::format("{0} {1}", metadata.isoCurrencyCode, metadata.localizedPrice);
}
