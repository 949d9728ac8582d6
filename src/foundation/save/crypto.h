#pragma once

#include <string>
#include <string_view>

#include "foundation/build_settings.h"
#include "platform/codec/base64.h"
#include "platform/codec/cipher.h"

/// Text to Base64 and back through Triple-DES, under the digest of a pass phrase.
template <const std::string_view& passPhrase>
struct CryptoUnder {
  static constexpr const std::string_view& KEY = passPhrase;

  static std::string Encrypt(std::string_view value) {
    return Base64Encode(TripleDesEncrypt(Md5(KEY), value));
  }
  /// Throws `FormatError` or `CipherError`.
  static std::string Decrypt(std::string_view value) {
    return TripleDesDecrypt(Md5(KEY), Base64Decode(value));
  }
};

namespace Tarsk::TarskLibs::Utils {
using Crypto = CryptoUnder<BuildSettings::savePassphrase>;
}
