#pragma once

#include <span>
#include <string>
#include <vector>

/// The names of the clips now playing, music included. It needs no sound output.
std::vector<std::string> PlayingClips();

/// The size of the largest sample.
float Peak(std::span<const float> samples);
