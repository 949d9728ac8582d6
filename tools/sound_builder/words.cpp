/*
 * Reads a text file line by line and hands each line to a callback as a run of words. The parsing
 * methods throw plain messages, and ForEachLine puts the file and line number before them.
 */
#include "words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>

// Skips blanks first, so spaces at the end of a line don't count as another word.
bool Words::AtEnd() { return (stream >> std::ws).eof(); }

std::string Words::Next() {
  std::string word;
  if (!(stream >> word)) throw std::runtime_error("the line ends too soon");
  return word;
}

double Words::Number() { return ParseNumber(Next()); }

// Values are stored as they are read: a name given twice keeps its last number.
void Words::Settings(std::initializer_list<std::pair<const char*, double*>> settings) {
  while (!AtEnd()) {
    const std::string name = Next();
    const auto setting = std::ranges::find_if(settings, [&](auto& s) { return s.first == name; });
    if (setting == settings.end()) throw std::runtime_error("unknown setting '" + name + "'");
    *setting->second = Number();
  }
}

std::string Words::Rest() {
  std::string rest;
  std::getline(stream, rest);
  return rest;
}

double ParseNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  // The whole word has to be used up, so "12x" is refused although it starts with a number.
  const auto parsed = std::from_chars(word.data(), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) {
    throw std::runtime_error("expected a number, found '" + word + "'");
  }
  return number;
}

void ForEachLine(const std::filesystem::path& file, const std::function<void(Words&)>& read) {
  std::ifstream input(file);
  if (!input) throw std::runtime_error("cannot read " + file.string());
  std::string line;
  for (int number = 1; std::getline(input, line); ++number) {
    // Without a comment `find` gives npos, and `substr` then keeps the whole line.
    Words words(line.substr(0, line.find("//")));
    try {
      if (!words.AtEnd()) read(words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}
