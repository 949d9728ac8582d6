/*
 * Drives the real game from a script given on the command line. The arguments are first gathered
 * into the settings of a Player, which is then built, and RunScript feeds it commands from the
 * named file, or from standard input when no file was named. An exception thrown anywhere on the
 * way reaches the handler of main, which prints it as one message and returns 1.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "app/options.h"
#include "platform/core/number_text.h"
#include "platform/device/temp_folder.h"
#include "platform/scene/content_files.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace {

constexpr const char* usage =
    "usage: playtest [--data DIR] [--size WxH] [--seed N] [--now ISO8601] [--draw] "
    "[--content DIR] [SCRIPT]";

std::uint64_t ParseSeed(const std::string& text) {
  if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
  throw std::invalid_argument(text + " is not a seed");
}

Instant ParseNow(const std::string& text) {
  if (const auto instant = ParseIso8601(text)) return *instant;
  throw std::invalid_argument(text + " is not a time such as 2026-03-14T09:30:00+01:00");
}

}  // namespace

int main(int count, char** words) try {
  Options options;
  Player::Settings settings{.echoLog = true};
  std::ifstream file;
  // Each branch takes the words it recognises off the list, so the loop has no step of its own.
  // Whatever is left over counts as the script's name.
  for (Arguments arguments(count, words); !arguments.AtEnd();) {
    if (options.TakeFrom(arguments)) continue;
    if (const auto seed = arguments.TakeOption("--seed")) {
      settings.seed = ParseSeed(*seed);
    } else if (const auto now = arguments.TakeOption("--now")) {
      settings.now = ParseNow(*now);
    } else if (const auto folder = arguments.TakeOption("--content")) {
      if (!std::filesystem::is_directory(*folder))
        throw std::invalid_argument("there is no folder " + *folder);
      ContentFiles::Overlay(*folder);
    } else if (arguments.TakeFlag("--draw")) {
      settings.draw = true;
    } else if (arguments.TakeFlag("--help")) {
      fmt::print("{}\n", usage);
      return 0;
    } else {
      const std::string name = arguments.Take();
      // A second name ends here too, because the first has left the file open.
      if (name.starts_with("--") || file.is_open()) throw std::invalid_argument(usage);
      file.open(name);
      // On some systems opening a folder succeeds and only reading it fails, hence the separate
      // test.
      if (!file || std::filesystem::is_directory(name))
        throw std::invalid_argument("cannot read " + name);
    }
  }

  // Declared before the player so that it is destroyed after it. It stays empty when a data folder
  // was given.
  std::optional<TempFolder> scratch;
  settings.dataFolder = options.dataFolder ? *options.dataFolder : scratch.emplace().Path();
  settings.width = options.width;
  settings.height = options.height;
  Player player(settings);
  RunScript(player, file.is_open() ? file : std::cin, std::cout);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
