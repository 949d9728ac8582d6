#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/codec/errors.h"

using Md5Digest = std::array<unsigned char, 16>;

/// Two DES keys of eight bytes; the first also serves as the third.
using TripleDesKey = std::array<unsigned char, 16>;

/// The MD5 digest (RFC 1321).
Md5Digest Md5(std::string_view data);

/// Two-key Triple-DES in ECB mode with PKCS #7 padding.
std::string TripleDesEncrypt(const TripleDesKey& key, std::string_view plain);

/// Undoes `TripleDesEncrypt`; throws `CipherError` for a partial block or wrong padding.
std::string TripleDesDecrypt(const TripleDesKey& key, std::string_view enciphered);
