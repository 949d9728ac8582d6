#pragma once

#include <string_view>

#include "platform/core/math.h"

/// Plays the pointer at world points, through the main camera. Each step runs one frame.
namespace Pointer {

void Press(Vec2 world);
void Move(Vec2 world);
/// Where it is.
void Release();
void Tap(Vec2 world);
/// At the position of the first active object of that name.
void Tap(std::string_view name);

}  // namespace Pointer
