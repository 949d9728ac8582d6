/*
 * Owns the one place that frames go to: a window, or a framebuffer behind a hidden window.
 * OpenWindow must come before the first Get, which otherwise makes the one in memory. With a
 * window, FitScreen derives the screen's size from the window's and leaves bars beside it. In
 * memory it is the reverse: Prepare resizes the framebuffer to the screen's size. Drawing starts
 * at `corner`, the screen's bottom left within the target.
 */
#include "platform/window/surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/render/screen.h"
#include "platform/window/display.h"

namespace {

constexpr float widestAspect = 3.f / 4;
constexpr float narrowestAspect = 9.f / 21;
constexpr glm::ivec2 leastWindowSize{180, 320};
constexpr int titleBarHeight = 48;  // A generous guess: it is known only once the window is there.

Surface* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
  throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo(bool inMemory) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without this variable Wayland cannot work, and trying it prints an error of its own.
  if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    // The low priority lets a driver named in the environment win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  }
  // Overrides even the environment, since drawing in memory must not depend on a display.
  if (inMemory) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot reach the display");

  // Left to itself, SDL falls back on a window that nobody can see.
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // Whoever asked for such a driver by name gets it.
  if ((!asked || !*asked) && (driver == "offscreen" || driver == "dummy")) {
    throw DisplayError("cannot open a window: there is no display");
  }
}

// SDL uses these attributes when it creates the window and the context, so they must be set before
// both.
void AskForContext(bool withStencil) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // The framebuffer in memory brings its own stencil buffer.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, withStencil ? 8 : 0);
}

// Works on the bound framebuffer. Calling it again with another size replaces the buffer's
// storage.
void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// The bar on each side of a window's `length` that leaves no more than `most` between them.
int BarFor(int length, float most) {
  // A window of 1000 by 1000 may show a width of 750, so each side bar is 125. Its height could be
  // up to 2333, so there the negative result becomes 0.
  return std::max(static_cast<int>(std::round((static_cast<float>(length) - most) / 2)), 0);
}

}  // namespace

void Surface::OpenWindow(const std::string& title, glm::ivec2 size) {
  if (current) throw std::logic_error("the window must be opened before anything is drawn");
  current = new Surface(title, size, false);
  SDL_SetWindowMinimumSize(current->window, std::min(size.x, leastWindowSize.x),
                           std::min(size.y, leastWindowSize.y));
  current->FitScreen();
}

glm::ivec2 Surface::FittedToDesktop(glm::ivec2 size) {
  StartVideo(false);
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = glm::max(glm::ivec2(desktop.w, desktop.h - titleBarHeight), leastWindowSize);
  const Vec2 scales = room / Vec2(size);
  // A size of 1080 by 1920 with room for 1920 by 960 has scales of 1.78 and 0.5, and becomes 540
  // by 960. The 1 keeps a small window from growing.
  return glm::round(Vec2(size) * std::min({scales.x, scales.y, 1.f}));
}

Surface& Surface::Get() {
  if (!current) current = new Surface("", {1, 1}, true);
  return *current;
}

Surface::Surface(const std::string& title, glm::ivec2 size, bool inMemory) : inMemory(inMemory) {
  StartVideo(inMemory);
  AskForContext(!inMemory);
  const Uint32 kind =
      inMemory ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // SDL needs a window for a context, even when only the framebuffer is drawn to.
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, SDL_WINDOW_OPENGL | kind);
  if (!window || !SDL_GL_CreateContext(window)) Fail("cannot draw with OpenGL ES 3");
  if (inMemory) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glGenRenderbuffers(1, &stencilBuffer);
    // Stays bound from here on. The buffers get their storage in ResizeFramebuffer, which knows
    // the screen's size.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  } else {
    SDL_GL_SetSwapInterval(1);
  }
}

void Surface::FitScreen() {
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  corner = {BarFor(pixels.x, static_cast<float>(pixels.y) * widestAspect),
            BarFor(pixels.y, static_cast<float>(pixels.x) / narrowestAspect)};
  Screen::SetSize(pixels.x - 2 * corner.x, pixels.y - 2 * corner.y);
}

Vec2 Surface::ToScreen(Vec2 fraction) const {
  // `fraction` counts from the window's top left, the screen from its bottom left. In a window of
  // 1000 by 1000 with its corner at (125, 0), (0.5, 0.25) becomes (375, 750). Points in the bars
  // fall outside the screen.
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(pixels) - Vec2(corner);
}

glm::ivec2 Surface::Prepare() {
  if (inMemory && pixels != glm::ivec2(Screen::Size())) ResizeFramebuffer();
  return corner;
}

void Surface::Present() const { inMemory ? glFlush() : SDL_GL_SwapWindow(window); }

void Surface::ResizeFramebuffer() {
  const glm::ivec2 size(Screen::Size());
  Attach(GL_COLOR_ATTACHMENT0, colorBuffer, GL_RGBA8, size);
  Attach(GL_DEPTH_STENCIL_ATTACHMENT, stencilBuffer, GL_DEPTH24_STENCIL8, size);
  if (glGetError() != GL_NO_ERROR ||
      glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw DisplayError(fmt::format("cannot draw {}x{} pixels", size.x, size.y));
  }
  // Set last, so that after a failure the next Prepare tries again.
  pixels = size;
}
