#pragma once

#include "foundation/save/serialization.h"

/// The save codec under the studio library's pass phrase. The two do not decode each other's texts.
namespace TarskStudio::TarskLibs::Utilities {

using Crypto = CryptoUnder<BuildSettings::studioPassphrase>;
using GZip = Tarsk::TarskLibs::Utils::GZip;

struct SerializationHelper : SaveCodec<Crypto> {
  /// The empty text throws, whatever the type.
  template <class T>
  static Decoded<T> Deserialize(std::string_view dataToDeserialize, bool decrypt = true) {
    if (dataToDeserialize.empty()) {
      throw std::invalid_argument("dataToDeserialize cannot be null or empty!");
    }
    return DeserializeAs<T>(dataToDeserialize, decrypt);
  }
};

/// The same, always enciphered.
struct SerializationExtensions {
  static std::string Serialize(const auto& value) { return SerializationHelper::Serialize(value); }
  template <class T>
  static Decoded<T> Deserialize(std::string_view data) {
    return SerializationHelper::Deserialize<T>(data);
  }
};

}  // namespace TarskStudio::TarskLibs::Utilities
