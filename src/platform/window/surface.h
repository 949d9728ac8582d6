#pragma once

#include <string>

#include "platform/core/math.h"

struct SDL_Window;

/// A graphics context and what it draws on. The process has at most one, which it keeps to the end.
class Surface {
 public:
  /// Makes a window the process's surface. Throws `DisplayError`.
  static void OpenWindow(const std::string& title, glm::ivec2 size);
  /// `size`, scaled down as far as a window needs to be wholly in sight. Throws `DisplayError`.
  static glm::ivec2 FittedToDesktop(glm::ivec2 size);
  /// The window, or else a surface in memory, made now if need be. Throws `DisplayError`.
  static Surface& Get();

  /// Null for a surface in memory.
  SDL_Window* GetWindow() const { return inMemory ? nullptr : window; }
  /// Makes the screen as large as the window allows. Only for a window.
  void FitScreen();
  /// The screen point under a point given in fractions of the window, from its top left.
  Vec2 ToScreen(Vec2 fraction) const;

  /// Readies it for drawing, and returns the pixel at which the screen's bottom left lies.
  glm::ivec2 Prepare();
  /// Shows what has been drawn.
  void Present() const;

 private:
  Surface(const std::string& title, glm::ivec2 size, bool inMemory);
  void ResizeFramebuffer();

  bool inMemory;
  SDL_Window* window = nullptr;
  glm::ivec2 pixels{0};
  glm::ivec2 corner{0};
  unsigned framebuffer = 0, colorBuffer = 0, stencilBuffer = 0;
};
