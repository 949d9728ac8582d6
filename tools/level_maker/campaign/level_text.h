#pragma once

#include <string>

#include "level_maker/model/draft.h"

namespace LevelMaker {

/// The level's file: one line for each piece.
std::string LevelText(const Draft& draft, int spareBalls);

/// The playtest script that wins it.
std::string SolutionText(const Draft& draft);

}  // namespace LevelMaker
