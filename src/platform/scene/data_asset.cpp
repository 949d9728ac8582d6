/*
 * Reads a data asset at its first use, keeps it in a process-wide map and gives later callers the
 * same object.
 */
#include "platform/scene/data_asset.h"

#include "platform/core/immortal.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"

DataAsset* DataAsset::Load(std::string_view name, const std::type_info& type,
                           std::unique_ptr<DataAsset> (*make)()) {
  const auto* file = ContentFiles::Find(ContentFiles::Kind::asset, name);
  if (!file) return nullptr;

  auto& loaded = Immortal<std::map<std::string, std::unique_ptr<DataAsset>>>();
  const auto [place, isNew] = loaded.try_emplace(file->name);
  if (isNew) {
    // It is in the list while it is read, so that assets may name each other.
    DataAsset& asset = *(place->second = make());
    asset.name = file->label;
    try {
      const Json json = file->Read();
      const FieldValue::Origin origin{file->label};
      ReadField(FieldValue(json, origin), asset);
    } catch (...) {
      // Without this, the next Load would find the half-read asset and take it for a finished one.
      loaded.erase(place);
      throw;
    }
  }
  DataAsset& asset = *place->second;
  // An asset already loaded keeps its first type, and LoadAsset casts the result without a check
  // of its own.
  if (typeid(asset) != type) throw ContentError(file->label + ": is used as two types of asset");
  return &asset;
}
