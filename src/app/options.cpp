/*
 * Walks the command line word by word: Options asks Arguments for an option it knows, and
 * Arguments moves forward only when the next word matches. A bad value ends in an exception, while
 * an unknown word yields false and stays in place for the caller.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/number_text.h"

namespace {

bool ParseSide(std::string_view text, int& side) {
  // Text that gives no number becomes 0, which the range test below then rejects.
  side = ParseNumber<int>(text).value_or(0);
  return side >= 16 && side <= 8192;
}

}  // namespace

bool Arguments::TakeFlag(std::string_view name) {
  if (AtEnd() || *next != name) return false;
  ++next;
  return true;
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
  if (!TakeFlag(name)) return std::nullopt;
  // At the end *next is the null pointer that closes argv, so AtEnd has to be tested before
  // **next.
  if (AtEnd() || **next == '\0') throw std::invalid_argument(fmt::format("{} needs a value", name));
  return Take();
}

bool Options::TakeFrom(Arguments& arguments) {
  if (const auto folder = arguments.TakeOption("--data")) {
    dataFolder = *folder;
  } else if (const auto size = arguments.TakeOption("--size")) {
    SetSize(*size);
  } else {
    return false;
  }
  return true;
}

void Options::SetSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // For "540x960" the cross is at 3, so width reads "540" and height reads "960".
  if (cross == std::string_view::npos || !ParseSide(text.substr(0, cross), width) ||
      !ParseSide(text.substr(cross + 1), height)) {
    throw std::invalid_argument(
        fmt::format("a size is WxH, each from 16 to 8192, such as 540x960; not \"{}\"", text));
  }
  isSizeSet = true;
}
