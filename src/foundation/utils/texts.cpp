/*
 * Turns numbers and time spans into display text. Numbers are grouped either by hand or by the
 * device's locale, with the manual way as the fallback. Spans become either a fixed clock form or
 * a short list of units.
 */
#include "foundation/utils/texts.h"

#include <fmt/format.h>

#include <locale>

namespace Utils {
namespace {

using namespace std::chrono_literals;

std::string Grouped(int value, char separator) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid. The bound stops a separator from
  // landing straight after the minus sign: -123 stays whole, while -1234567 gets two.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
    text.insert(at, 1, separator);
  }
  return text;
}

// The sign is written apart because a width of two would count it: -5 gives -05, not -5.
std::string TwoDigits(std::int64_t value) {
  return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::locale DeviceLocale() {
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {
    return std::locale::classic();  // The user's locale is not installed.
  }
}

}  // namespace

std::string ToStringWithSpaces(int val) { return Grouped(val, ' '); }

std::string ToStringWithCommas(int val) {
  const std::locale locale = DeviceLocale();
  // A locale without grouping, such as the classic one, would print bare digits, so commas are
  // then put in by hand.
  const bool groups = !std::use_facet<std::numpunct<char>>(locale).grouping().empty();
  return groups ? fmt::format(locale, "{:L}", val) : Grouped(val, ',');
}

std::string ToStringGameUniform(Duration timeSpan, bool showHour) {
  const std::string seconds = TwoDigits(timeSpan % 1min / 1s);
  // Without hours the minutes hold the whole span, so they can pass 59 and take more than two
  // digits.
  if (!showHour) return TwoDigits(floor<std::chrono::minutes>(timeSpan).count()) + ":" + seconds;
  return TwoDigits(floor<std::chrono::hours>(timeSpan).count()) + ":" +
         TwoDigits(timeSpan % 1h / 1min) + ":" + seconds;
}

std::string ToStringGame(Duration timeSpan, int maxStrings) {
  const std::pair<std::int64_t, char> parts[] = {{timeSpan / 24h, 'd'},
                                                 {timeSpan % 24h / 1h, 'h'},
                                                 {timeSpan % 1h / 1min, 'm'},
                                                 {timeSpan % 1min / 1s, 's'}};
  std::string text;
  int placesUsed = 0;
  for (const auto& [amount, unit] : parts) {
    if (amount > 0 && (unit == 'd' || placesUsed < maxStrings)) {
      text += fmt::format("{}{}{}", text.empty() ? "" : " ", amount, unit);
    }
    // Places count from the first unit shown, zeros included. With two places, 1 day 0 hours 5
    // minutes gives 1d, because the empty hours use up the second place.
    if (!text.empty()) ++placesUsed;
  }
  // Spans under a second, and negative ones, end up here with no text.
  return text.empty() ? "0 s" : text;
}

std::string ToPremiumText(std::string text, int premiumType) {
  if (premiumType == 0) return text;
  return "<style=golden_dynamic>" + text + "</style>";
}

}  // namespace Utils
