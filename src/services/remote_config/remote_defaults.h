#pragma once

#include <string>
#include <vector>

#include "platform/scene/data_asset.h"
#include "platform/sdk/remote_config.h"

/// The values of the remote keys until others have been fetched.
class FirebaseDefaultSO final : public DataAsset {
 public:
  void Describe(Fields& fields) override;

  /// Throws for a key that is listed twice or has no value.
  RemoteValues GetDictionary() const;

  std::vector<std::string> keys;
  std::vector<std::string> values;
};
