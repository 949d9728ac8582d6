#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Player;

/// What every level must pass, tried in the real game through pointer input alone. Each check opens
/// the scene "Level`level`" afresh, and gives what is wrong, if anything.
namespace LevelCheck {

using Problem = std::optional<std::string>;

/// How many of the ways of playing without a thought are tried: all of them, or a dozen or so,
/// which differ from level to level.
enum class Breadth { share, whole };

/// Nothing overlaps by accident or lies outside the field, everything that answers to the pointer
/// can be reached, and dispensers and tubes agree in their colours.
Problem Tidy(Player& player, int level);

/// The solution wins at 9:16, 9:21 and 3:4, however late it begins, with a ball of every colour
/// left.
Problem WonAtEveryShape(Player& player, int level, const std::string& solution);

/// Emptying the dispensers with nothing prepared does not win, whether each dispenser is emptied in
/// turn or all round robin, from the first or the last, as fast as they allow or up to two seconds
/// apart, at each shape of screen, and with several seeds of the game's random numbers.
Problem NotWonByJustDropping(Player& player, int level, Breadth breadth = Breadth::share);

/// The solution wins at least `wins` of ten runs in which every drag ends 0.1 units off, every
/// timed drop is up to 0.05 seconds off and every other drop up to 0.05 seconds late. Each `seed`
/// plays at one of the three shapes of screen, a different one in each level.
Problem Forgiving(Player& player, int level, const std::string& solution, int wins = 8,
                  std::uint64_t seed = 1);

/// All of the above, the cheapest first; the whole check also tries three unsteady hands, one at
/// each shape of screen.
Problem All(Player& player, int level, const std::string& solution,
            Breadth breadth = Breadth::share);

}  // namespace LevelCheck
