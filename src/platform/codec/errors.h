#pragma once

#include <stdexcept>

/// What every stage of decoding throws, in one of the kinds below.
struct CodecError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The text is not Base64.
struct FormatError : CodecError {
  using CodecError::CodecError;
};

/// The ciphertext is not whole blocks, or its padding is wrong (damage, or another key).
struct CipherError : CodecError {
  using CodecError::CodecError;
};

/// The bytes are not a whole and intact gzip stream, or they unpack to more than is allowed.
struct DataError : CodecError {
  using CodecError::CodecError;
};
