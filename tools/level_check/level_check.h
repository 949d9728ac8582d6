#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Player;

/// What every level must pass, tried in the real game through pointer input alone. Each check opens
/// the scene "Level`level`" afresh, and gives what is wrong, if anything.
namespace LevelCheck {

using Problem = std::optional<std::string>;

/// Nothing overlaps by accident or lies outside the field, everything that answers to the pointer
/// can be reached, and dispensers and tubes agree in their colours.
Problem Tidy(Player& player, int level);

/// The solution wins at 9:16, 9:21 and 3:4, however late it begins, with a ball of every colour
/// left.
Problem WonAtEveryShape(Player& player, int level, const std::string& solution);

/// Emptying the dispensers with nothing prepared does not win.
Problem NotWonByJustDropping(Player& player, int level);

/// The solution wins at least `wins` of ten runs in which every drag ends up to 0.1 units off and
/// every timed drop is up to 0.05 seconds off.
Problem Forgiving(Player& player, int level, const std::string& solution, int wins = 8,
                  std::uint64_t seed = 1);

/// All of the above, the cheapest first.
Problem All(Player& player, int level, const std::string& solution);

}  // namespace LevelCheck
