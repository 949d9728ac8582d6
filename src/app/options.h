#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Hands out the words of a command line. Its errors are `std::invalid_argument`s of one line.
class Arguments {
 public:
  Arguments(int count, char** words) : next(words + 1), end(words + count) {}

  bool AtEnd() const { return next == end; }
  std::string Take() { return *next++; }
  /// Takes the next word if it is `name`.
  bool TakeFlag(std::string_view name);
  /// If the next word is `name`, takes it and the value after it.
  std::optional<std::string> TakeOption(std::string_view name);

 private:
  char** next;
  char** end;
};

/// The options that the game and playtest share.
struct Options {
  /// Takes --data or --size, if one is next.
  bool TakeFrom(Arguments& arguments);
  /// Reads "WxH".
  void SetSize(std::string_view text);

  std::optional<std::filesystem::path> dataFolder;
  int width = 540;
  int height = 960;
  bool isSizeSet = false;
};
