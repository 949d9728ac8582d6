#pragma once

#include <cmath>
#include <vector>

constexpr int sampleRate = 44100;

/// One channel of sound, from -1 to 1.
using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return std::lround(seconds * sampleRate); }

inline double Gain(double decibels) { return std::pow(10, decibels / 20); }

/// Rises from 0 to 1 with no corner at either end, so that a fade shaped by it cannot click.
inline double SmoothRise(double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }
