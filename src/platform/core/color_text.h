#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

/// The colour written as "#rrggbb" or "#rrggbbaa"; nothing for any other text.
std::optional<Color> ParseColor(std::string_view text);
