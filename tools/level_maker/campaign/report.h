#pragma once

#include <span>
#include <string>

#include "level_maker/campaign/made_level.h"

namespace LevelMaker {

/// Markdown tables: by level range, where each mechanic matters and how many moves and colours the
/// levels have; and how often each layout comes.
std::string Report(std::span<const MadeLevel> levels);

}  // namespace LevelMaker
