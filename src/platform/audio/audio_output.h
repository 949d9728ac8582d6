#pragma once

#include <vector>

/// Where the sound goes. Until one of the two is opened, the game is silent.
namespace AudioOutput {

/// Begins opening the default sound device, beside the rest of the start-up. With no device, one
/// line is logged and the game stays silent.
void OpenDevice();

/// Mixes into memory instead, for `Render`. Throws `std::runtime_error` when it cannot.
void OpenLoopback();

bool IsOpen();

/// Rests the device while the game is in the background.
void SetPaused(bool paused);

inline constexpr int loopbackRate = 44100;

/// The loopback's next `seconds` as left and right samples in turn, from -1 to 1. Sources read only
/// about a second ahead, so run frames between longer stretches.
std::vector<float> Render(double seconds);

}  // namespace AudioOutput
