#pragma once

#include <string>
#include <string_view>

#include "platform/codec/errors.h"

/// One gzip member (RFC 1952) at the default level, with no time stamp.
std::string GzipCompress(std::string_view data);

/// Unpacks a whole gzip stream. Throws `DataError` when it is damaged, cut short, followed by
/// anything else, or holds more than `maxSize` bytes.
std::string GzipDecompress(std::string_view packed, size_t maxSize = size_t{64} << 20);
