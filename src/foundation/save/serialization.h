#pragma once

#include <optional>

#include "foundation/save/compression.h"
#include "foundation/save/crypto.h"
#include "foundation/save/json_mapping.h"

/// A type of which there can be none: a text, or a record that says so. The rest are plain values.
template <class T>
concept Nullable = std::same_as<T, std::string> || T::isNullable;

/// What decoding a `T` gives.
template <class T>
using Decoded = std::conditional_t<Nullable<T>, std::optional<T>, T>;

/// Values to codec texts and back: JSON, gzip, Base64, Triple-DES, Base64. The same value always
/// gives the same text, and the empty text stands for none. A damaged text throws the `CodecError`
/// or `JsonError` of the stage that finds the damage.
template <class Cipher>
class SaveCodec {
  using GZip = Tarsk::TarskLibs::Utils::GZip;

 public:
  static std::string SerializeAsJson(const auto& objectToSerialize) {
    return JsonMapping::Write(objectToSerialize).Dump();
  }

  static std::string CompressAndEncryptData(std::string_view serializedData) {
    return serializedData.empty() ? "" : Cipher::Encrypt(GZip::CompressData(serializedData));
  }

  /// Without `encrypt`, the JSON text.
  static std::string Serialize(const auto& objectToSerialize, bool encrypt = true) {
    const std::string json = SerializeAsJson(objectToSerialize);
    return encrypt ? CompressAndEncryptData(json) : json;
  }
  template <class T>
  static std::string Serialize(const std::optional<T>& objectToSerialize, bool encrypt = true) {
    return objectToSerialize ? Serialize(*objectToSerialize, encrypt) : "";
  }

  /// Overwrites the members that the text has, and leaves the others.
  static void DeserializeInto(std::string_view dataToDeserialize, auto& objectToLoadInto,
                              bool decrypt = true) {
    const Json json = Decode(dataToDeserialize, decrypt);
    if (!json.IsNull()) JsonMapping::Fill(json, objectToLoadInto);
  }

  static void CloneObject(auto& objectToFill, const auto& objectToBeClonned) {
    DeserializeInto(Serialize(objectToBeClonned, false), objectToFill, false);
  }

 protected:
  template <class T>
  static Decoded<T> DeserializeAs(std::string_view text, bool decrypt) {
    const Json json = Decode(text, decrypt);
    if constexpr (Nullable<T>) {
      if (json.IsNull()) return std::nullopt;
    }
    T value{};
    JsonMapping::Fill(json, value);
    return value;
  }

 private:
  static Json Decode(std::string_view text, bool decrypt) {
    if (text.empty()) return nullptr;
    return decrypt ? Json::Parse(GZip::DecompressData(Cipher::Decrypt(text))) : Json::Parse(text);
  }
};

namespace Tarsk::TarskLibs::Utils {

template <class T>
struct SerializationHelper : SaveCodec<Crypto> {
  /// The empty text gives none of a nullable type, and throws for a plain value.
  static Decoded<T> Deserialize(std::string_view dataToDeserialize, bool decrypt = true) {
    return DeserializeAs<T>(dataToDeserialize, decrypt);
  }
};

/// The same, always enciphered.
struct SerializationExtensions {
  template <class T>
  static std::string Serialize(const T& value) {
    return SerializationHelper<T>::Serialize(value);
  }
  template <class T>
  static Decoded<T> Deserialize(std::string_view data) {
    return SerializationHelper<T>::Deserialize(data);
  }
};

}  // namespace Tarsk::TarskLibs::Utils
