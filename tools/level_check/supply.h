#pragma once

#include <map>

/// The balls that the present scene's dispensers hold, by colour index.
std::map<int, int> BallsByColor();
