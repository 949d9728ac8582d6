#pragma once

#include <string>

#include "platform/core/date_time.h"

/// Numbers and spans of time as the player reads them.
namespace Utils {

/// "1 234 567".
std::string ToStringWithSpaces(int val);
/// Grouped as the device's language has it.
std::string ToStringWithCommas(int val);

/// "01:30:00", or without hours "90:00".
std::string ToStringGameUniform(Duration timeSpan, bool showHour);
/// "1d 5h": those of the `maxStrings` largest units that are not zero.
std::string ToStringGame(Duration timeSpan, int maxStrings = 2);

/// In the golden style, unless `premiumType` is 0.
std::string ToPremiumText(std::string text, int premiumType);

}  // namespace Utils
