#pragma once

#include <string>

class Font;
struct ProductMetadata;

class ProductMetadataExtensionMethods {
 public:
  /// The store's price text if the font can show it, and otherwise the currency's code and amount.
  static std::string GetLocalizedPriceStringISO(const ProductMetadata& metadata, const Font& font);
};
