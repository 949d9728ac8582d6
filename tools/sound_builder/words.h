#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

/// The words of one line, taken from left to right.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  bool AtEnd();
  std::string Next();
  double Number();

  /// Takes the rest of the line as "name number" pairs, each name one of `settings`.
  void Settings(std::initializer_list<std::pair<const char*, double*>> settings);

  /// Takes the rest of the line as it stands.
  std::string Rest();

 private:
  std::istringstream stream;
};

double ParseNumber(const std::string& word);

/// Calls `read` for each line that holds more than a comment, and adds the place to its errors.
void ForEachLine(const std::filesystem::path& file, const std::function<void(Words&)>& read);
