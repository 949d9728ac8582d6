/*
 * Looks up remote values and reads their text as a number or a flag, falling back to 0 or false
 * where the text does not fit.
 */
#include "platform/sdk/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

RemoteValue RemoteValue::In(const RemoteValues& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? RemoteValue() : RemoteValue{found->second};
}

std::int64_t RemoteValue::AsInt64() const {
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  // "12" gives 12, but "12a" gives 0 because parsing stops before the end. A number out of range
  // leaves the initial 0 in place.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

bool RemoteValue::AsBool() const {
  std::string lower = text;
  // std::tolower is undefined for most negative values, hence the unsigned parameter.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}
