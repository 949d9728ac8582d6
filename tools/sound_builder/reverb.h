#pragma once

#include "samples.h"

/// Adds a room's echoes to one or two channels, which grow by `time` (seconds to fall by 60 dB).
void AddReverb(std::vector<Samples>& channels, double level, double time);
