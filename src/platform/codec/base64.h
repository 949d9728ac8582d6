#pragma once

#include <string>
#include <string_view>

#include "platform/codec/errors.h"

/// Base64 (RFC 4648) in the standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view data);

/// Accepts only what `Base64Encode` can write; anything else throws `FormatError`.
std::string Base64Decode(std::string_view text);
