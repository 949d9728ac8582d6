#pragma once

#include "platform/core/math.h"

/// The game's viewport, with or without a window. Screen coordinates are its pixels, from the
/// bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
/// It is 540 by 960 until this is called. Each side is at least 1.
void SetSize(int width, int height);

}  // namespace Screen
