#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/core/math.h"

/// There is no window or no graphics context to be had. Its text is one line for the player.
struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The pixels of a frame.
struct Picture {
  /// The pixel at those screen coordinates.
  Color At(int x, int y) const;

  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // Bottom row first.
};

/// Where frames are drawn: the window if one is open, and otherwise a surface in memory, which is
/// made at first use and needs no display. Each of these may throw `DisplayError`.
namespace Display {

/// Draws the scene as it stands.
void Draw();
/// Waits until what has been drawn is really done; for measuring.
void Finish();
/// How many draw calls the last drawn frame took.
int DrawCalls();

/// Draws the scene and reads it back.
Picture Capture();
/// The same, into a PNG file. Throws when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace Display
