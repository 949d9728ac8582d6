/*
 * Looks a product up by id and turns its price in US cents into the chosen currency, both as a
 * number and as text.
 */
#include "platform/sdk/local/store_catalogue.h"

#include <fmt/format.h>

namespace {

struct Money {
  std::string_view pattern;
  // How many US cents one unit of the currency is worth.
  double centsPerUnit;
};

// In the order of the enumeration. The rates are made up.
constexpr Money monies[] = {
    {"${:.2f}", 100}, {"{:.2f} €", 100}, {"{:.0f} ₽", 1}, {"¥{:.0f}", 0.5}, {"฿{:.2f}", 4},
};

}  // namespace

std::optional<ProductMetadata> StoreCatalogue::Find(const std::string& id,
                                                    StoreBehaviour::Currency currency) const {
  const auto listing = products.find(id);
  if (listing == products.end()) return std::nullopt;
  // Indexes both the table above and the names of the enumeration, so a new currency needs its row
  // at the same position.
  const auto index = static_cast<std::size_t>(currency);
  // For 199 cents this gives 1.99 dollars, 398 yen (199 / 0.5) or 49.75 baht (199 / 4).
  const double price = listing->second.cents / monies[index].centsPerUnit;
  return ProductMetadata{listing->second.title,
                         fmt::format(fmt::runtime(monies[index].pattern), price),
                         std::string(EnumNames(currency)[index]), price};
}
