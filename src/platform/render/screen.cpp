/*
 * Holds the viewport size for the whole program. SetSize raises each side to at least 1, so Aspect
 * never divides by zero.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace Screen {
namespace {

int currentWidth = 540;
int currentHeight = 960;

}  // namespace

int Width() { return currentWidth; }
int Height() { return currentHeight; }
Vec2 Size() { return {currentWidth, currentHeight}; }
float Aspect() { return Size().x / Size().y; }

void SetSize(int width, int height) {
  currentWidth = std::max(width, 1);
  currentHeight = std::max(height, 1);
}

}  // namespace Screen
