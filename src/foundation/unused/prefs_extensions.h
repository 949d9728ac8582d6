#pragma once

#include "foundation/save/serialization.h"
#include "platform/device/preferences.h"

/// Preferences whose keys and values are both enciphered. A key is a text, or a member of an
/// enumeration that has `EnumNames`.
class PrefsExtensions {
  using Codec = Tarsk::TarskLibs::Utils::SerializationExtensions;

 public:
  /// Does not flush the store.
  static void SetToPrefs(const auto& value, const auto& key) {
    Preferences::SetString(StoredKey(key), Codec::Serialize(value));
  }

  /// Throws as the codec does for a damaged text.
  template <class T>
  static Decoded<T> GetFromPrefs(const auto& key, Decoded<T> defaultValue = {}) {
    const std::string stored = Preferences::GetString(StoredKey(key));
    return stored.empty() ? defaultValue : Codec::Deserialize<T>(stored);
  }

 private:
  template <class Key>
  static std::string StoredKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return StoredKey(EnumNames(key).at(static_cast<std::size_t>(key)));
    } else {
      return Codec::Serialize(std::string(key));
    }
  }
};
