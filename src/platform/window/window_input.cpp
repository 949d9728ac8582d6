#include "platform/window/window_input.h"

#include <SDL.h>

#include <utility>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/window/surface.h"

namespace {

/// The mouse is reported in the window's units, which on a dense display are not pixels.
Vec2 MousePoint(int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(Surface::Get().GetWindow(), &size.x, &size.y);
  return Surface::Get().ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

/// False on a bar.
bool IsOnScreen(Vec2 point) { return Rect{Vec2(0), Screen::Size()}.Contains(point); }

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        Input::FeedBack();
      }
      break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (!mouseDown) HandleTouch(event);
      break;
    default:
      if (!finger) HandleMouse(event);
  }
}

void WindowInput::HandleWindow(int change) {
  // A window that is put away never hears of the release. Nor does SDL, which goes on believing
  // that the button is down: it swallows the next press and passes on only its release.
  const bool isPutAway = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
  if (isPutAway) {
    isPressSwallowed = isPressSwallowed || mouseDown;
    mouseDown = false;
    finger.reset();
  }
  if (isPutAway || (change == SDL_WINDOWEVENT_LEAVE && !mouseDown && !finger)) Input::FeedLeave();
}

void WindowInput::HandleMouse(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: Input::FeedMove(MousePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Vec2 point = MousePoint(event.button.x, event.button.y);
      if (event.button.button != SDL_BUTTON_LEFT) break;
      // The release of a swallowed press stands for the whole click.
      if (std::exchange(isPressSwallowed, false) && !down && IsOnScreen(point)) {
        mouseDown = true;
        Input::FeedPress(point);
      }
      if (down && !IsOnScreen(point)) break;
      if (std::exchange(mouseDown, down) != down)
        (down ? Input::FeedPress : Input::FeedRelease)(point);
      break;
    }
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;

    default: break;
  }
}

void WindowInput::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  const Vec2 point = Surface::Get().ToScreen({touch.x, touch.y});
  if (event.type == SDL_FINGERDOWN && !finger && IsOnScreen(point)) {
    finger = touch.fingerId;
    Input::FeedPress(point);
  } else if (event.type == SDL_FINGERMOTION && finger == touch.fingerId) {
    Input::FeedMove(point);
  } else if (event.type == SDL_FINGERUP && finger == touch.fingerId) {
    finger.reset();
    Input::FeedRelease(point);
    Input::FeedLeave();
  }
}
