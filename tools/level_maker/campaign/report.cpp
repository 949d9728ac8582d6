/*
 * Builds the campaign's summary as Markdown text. Tables appends to one string, so Begin must
 * write a table's heading before Count adds rows to it. Each row counts the levels that meet a
 * condition, once per level range, and Spread makes such a row for each value of a measure. Report
 * then adds how often each layout was used.
 */
#include "level_maker/campaign/report.h"

#include <fmt/format.h>

#include <functional>
#include <map>

namespace LevelMaker {
namespace {

// Both ends are included. The last range spans all the others, so its column is the total.
constexpr std::pair<int, int> ranges[] = {{1, 25},    {26, 59},   {60, 100}, {101, 150},
                                          {151, 200}, {201, 250}, {1, 250}};

class Tables {
 public:
  explicit Tables(std::span<const MadeLevel> levels) : levels(levels) {}

  void Begin(std::string_view title) {
    text += fmt::format("\n| {} |", title);
    for (const auto& [first, last] : ranges) text += fmt::format(" {}-{} |", first, last);
    text += "\n|---|";
    for (std::size_t column = 0; column < std::size(ranges); ++column) text += "--:|";
    text += "\n";
  }

  void Count(std::string_view label, const std::function<bool(const MadeLevel&)>& counts) {
    // A row that would count nothing is left out.
    if (std::ranges::none_of(levels, counts)) return;
    text += fmt::format("| {} |", label);
    for (const std::pair<int, int>& range : ranges) {
      text += fmt::format(" {} |", std::ranges::count_if(levels, [&](const MadeLevel& made) {
                            return made.level >= range.first && made.level <= range.second &&
                                   counts(made);
                          }));
    }
    text += "\n";
  }

  void Spread(std::string_view title, const std::function<int(const MadeLevel&)>& measure) {
    Begin(title);
    // Values from 0 to 11 get a row; a level measuring 12 or more would appear in none.
    for (int value = 0; value < 12; ++value) {
      Count(std::to_string(value), [&](const MadeLevel& made) { return measure(made) == value; });
    }
  }

  std::string text;

 private:
  // The span only refers to the levels, so they must outlive the tables.
  std::span<const MadeLevel> levels;
};

}  // namespace

std::string Report(std::span<const MadeLevel> levels) {
  Tables tables(levels);
  tables.Begin("Matters in");
  for (const Lesson& lesson : lessons) {
    tables.Count(lesson.name,
                 [&](const MadeLevel& made) { return made.mattering[IndexOf(lesson.mechanic)]; });
  }
  tables.Spread("Moves", &MadeLevel::effort);
  tables.Spread("Colours", &MadeLevel::colors);
  tables.Spread("Mechanics needed", [](const MadeLevel& made) { return made.needed.count(); });

  // The map puts the layouts in order of name, not of use.
  std::map<std::string, int> families;
  for (const MadeLevel& made : levels) ++families[made.family];
  std::vector<std::string> counts;
  for (const auto& [family, count] : families)
    counts.push_back(fmt::format("{} {}", family, count));
  return fmt::format("{}\nLayouts: {}.\n", tables.text, fmt::join(counts, ", "));
}

}  // namespace LevelMaker
