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

WindowInput::ButtonReader& InstalledReader() {
  static WindowInput::ButtonReader reader = [] {
    return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
  };
  return reader;
}

bool ButtonIsDown() { return InstalledReader()(); }

}  // namespace

WindowInput::ButtonReader WindowInput::SetButtonReader(ButtonReader reader) {
  return std::exchange(InstalledReader(), std::move(reader));
}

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
  // A window that is put away may never hear the release of a press that it had, and SDL then
  // goes on believing that the button is down: it swallows the next press and passes on only its
  // release. Some window managers do pass the release on, while the window is away or after. So
  // nothing that comes of a press from before is input, and until SDL reports the button again,
  // the pointer itself tells whether a press has been swallowed.
  const bool isPutAway = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
  if (isPutAway) {
    isPressStale = true;
    mayMissPress = true;
    mouseDown = false;
    finger.reset();
  }
  if (isPutAway || (change == SDL_WINDOWEVENT_LEAVE && !mouseDown && !finger)) Input::FeedLeave();
}

void WindowInput::Update() {
  if (!mayMissPress) return;
  const bool isDown = ButtonIsDown();
  if (isPressStale) {
    isPressStale = isDown;
  } else if (isDown && !mouseDown && IsOnScreen(mousePoint)) {
    mouseDown = true;
    Input::FeedPress(mousePoint);
  }
}

void WindowInput::HandleMouse(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      mousePoint = MousePoint(event.motion.x, event.motion.y);
      Input::FeedMove(mousePoint);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mousePoint = MousePoint(event.button.x, event.button.y);
      HandleButton(event.type == SDL_MOUSEBUTTONDOWN, mousePoint);
      break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;

    default: break;
  }
}

void WindowInput::HandleButton(bool down, Vec2 point) {
  if (std::exchange(mayMissPress, false)) {
    // The release of the press from before the window went away.
    if (std::exchange(isPressStale, false) && !down) return;
    // The button has been seen up since that press, so this release ends a new one, which SDL
    // swallowed and `Update` did not catch, as in a click quicker than a frame.
    if (!down && !mouseDown && IsOnScreen(point)) {
      mouseDown = true;
      Input::FeedPress(point);
    }
  }
  if (down && !IsOnScreen(point)) return;
  if (std::exchange(mouseDown, down) != down) (down ? Input::FeedPress : Input::FeedRelease)(point);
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
