#pragma once

#include <iosfwd>
#include <string_view>

class Player;

/// Runs one command a line (see README.md) and writes what they print to `output`. A failure is a
/// `PlayError` that names the line.
void RunScript(Player& player, std::istream& script, std::ostream& output);
/// The same, printing to standard output.
void RunScript(Player& player, std::string_view script);
