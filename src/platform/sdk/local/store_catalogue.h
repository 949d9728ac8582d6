#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/scene/data_asset.h"
#include "platform/sdk/local/local_settings.h"
#include "platform/sdk/store.h"

/// What the store stand-in sells, by product id.
class StoreCatalogue final : public DataAsset {
 public:
  void Describe(Fields& fields) override { fields("products", products); }

  /// Empty for an id that is not sold.
  std::optional<ProductMetadata> Find(const std::string& id,
                                      StoreBehaviour::Currency currency) const;

 private:
  struct Listing {
    void Describe(Fields& fields) { fields("title", title)("cents", cents); }

    std::string title;
    int cents = 0;  // of a US dollar
  };

  std::map<std::string, Listing> products;
};
