#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

/// The codecs keep bytes in strings; these hand them to C libraries.
namespace bytes {

inline const unsigned char* In(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

inline unsigned char* Out(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

/// The size as an `int`, with room left for the output to grow.
inline int Count(std::string_view text) {
  if (text.size() > std::numeric_limits<int>::max() / 2) throw std::length_error("too many bytes");
  return static_cast<int>(text.size());
}

}  // namespace bytes
