#pragma once

#include "recipe.h"
#include "samples.h"

/// The finished clip: two channels for a loop, one for a sound that plays once.
std::vector<Samples> Mixdown(const Recipe& recipe);
