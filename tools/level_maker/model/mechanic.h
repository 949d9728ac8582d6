#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace LevelMaker {

/// In the order in which the campaign teaches them.
enum class Mechanic {
  freeDrag,
  horizontalSlider,
  verticalSlider,
  rotator,
  rail,
  rope,
  breakable,
  doubleDispenser,
  chalk,
  patrol,
  screw,
  sticky,
  spinner,
  lift,
  shuttle,
};

struct Lesson {
  Mechanic mechanic;
  std::string_view name;
  /// The hand-made level that teaches it.
  int level;
};

inline constexpr auto lessons = std::to_array<Lesson>({
    {Mechanic::freeDrag, "free drag", 1},
    {Mechanic::horizontalSlider, "horizontal slider", 4},
    {Mechanic::verticalSlider, "vertical slider", 6},
    {Mechanic::rotator, "rotator", 9},
    {Mechanic::rail, "rail", 13},
    {Mechanic::rope, "rope", 16},
    {Mechanic::breakable, "breakable", 19},
    {Mechanic::doubleDispenser, "double dispenser", 22},
    {Mechanic::chalk, "chalk", 25},
    {Mechanic::patrol, "patrol", 28},
    {Mechanic::screw, "screw", 31},
    {Mechanic::sticky, "sticky", 34},
    {Mechanic::spinner, "spinner", 38},
    {Mechanic::lift, "lift", 42},
    {Mechanic::shuttle, "shuttle", 46},
});

constexpr std::size_t IndexOf(Mechanic mechanic) { return static_cast<std::size_t>(mechanic); }

/// A set of mechanics, by `IndexOf`.
using Mechanics = std::bitset<lessons.size()>;

/// Whether it moves by itself.
constexpr bool IsTimed(Mechanic mechanic) {
  return mechanic == Mechanic::patrol || mechanic >= Mechanic::spinner;
}

/// Whether the player moves it.
constexpr bool IsManual(Mechanic mechanic) {
  return mechanic <= Mechanic::rope || mechanic == Mechanic::chalk || mechanic == Mechanic::screw;
}

}  // namespace LevelMaker
