#pragma once

#include <cstddef>
#include <string_view>

#include "platform/codec/json.h"

/// services.log in the data folder: one JSON line for each thing that a stand-in was asked to do.
namespace ServiceLog {

/// A log that would outgrow this loses its older half.
inline constexpr std::size_t maxBytes = 1 << 20;

/// Main thread only. A line that cannot be written is lost.
void Write(std::string_view service, std::string_view action, const Json::Members& details);

}  // namespace ServiceLog
