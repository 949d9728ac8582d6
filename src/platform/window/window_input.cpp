#include "platform/window/window_input.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/window/surface.h"

namespace {

/// The mouse is reported in the window's units, which on a dense display are not pixels.
Vec2 MousePoint(glm::ivec2 point) {
  glm::ivec2 size;
  SDL_GetWindowSize(Surface::Get().GetWindow(), &size.x, &size.y);
  return Surface::Get().ToScreen((Vec2(point) + 0.5f) / Vec2(size));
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

WindowInput::PointReader& InstalledPointReader() {
  static WindowInput::PointReader reader = []() -> std::optional<glm::ivec2> {
    // Other drivers answer with where SDL last heard of the pointer, which is no news.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "windows" && driver != "cocoa") return std::nullopt;
    glm::ivec2 point, corner;
    SDL_GetGlobalMouseState(&point.x, &point.y);
    SDL_GetWindowPosition(Surface::Get().GetWindow(), &corner.x, &corner.y);
    return point - corner;
  };
  return reader;
}

/// Where a click goes while SDL's news of the pointer is stale. Where that cannot be told, the
/// click is lost rather than sent somewhere that the pointer may have left.
std::optional<Vec2> RealPoint() {
  const std::optional<glm::ivec2> point = InstalledPointReader()();
  return point ? std::optional(MousePoint(*point)) : std::nullopt;
}

}  // namespace

WindowInput::ButtonReader WindowInput::SetButtonReader(ButtonReader reader) {
  return std::exchange(InstalledReader(), std::move(reader));
}

WindowInput::PointReader WindowInput::SetPointReader(PointReader reader) {
  return std::exchange(InstalledPointReader(), std::move(reader));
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
  // the press is cancelled, nothing that comes of it is input, and until SDL reports the button
  // again, the pointer itself tells whether a press has been swallowed. Nor does SDL hear where the
  // pointer went meanwhile, so until it next moves, the pointer itself tells where it is.
  const bool isPutAway = change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN;
  if (isPutAway) {
    isPressStale = true;
    mayMissPress = true;
    isPointStale = true;
    mouseDown = false;
    finger.reset();
    Input::FeedCancel();
  } else if (change == SDL_WINDOWEVENT_LEAVE && !mouseDown && !finger) {
    Input::FeedLeave();
  }
}

void WindowInput::Update() {
  if (!mayMissPress) return;
  const bool isDown = ButtonIsDown();
  if (isPressStale) {
    isPressStale = isDown;
  } else if (isDown && !mouseDown) {
    const std::optional<Vec2> point = isPointStale ? RealPoint() : mousePoint;
    if (!point || !IsOnScreen(*point)) return;
    mouseDown = true;
    mousePoint = *point;
    Input::FeedPress(*point);
  }
}

void WindowInput::HandleMouse(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      isPointStale = false;
      mousePoint = MousePoint({event.motion.x, event.motion.y});
      Input::FeedMove(mousePoint);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const std::optional<Vec2> point =
          isPointStale ? RealPoint() : MousePoint({event.button.x, event.button.y});
      if (point) mousePoint = *point;
      HandleButton(event.type == SDL_MOUSEBUTTONDOWN, point);
      break;
    }
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;

    default: break;
  }
}

void WindowInput::HandleButton(bool down, std::optional<Vec2> point) {
  if (std::exchange(mayMissPress, false)) {
    // The release of the press from before the window went away.
    if (std::exchange(isPressStale, false) && !down) return;
    // The button has been seen up since that press, so this release ends a new one, which SDL
    // swallowed and `Update` did not catch, as in a click quicker than a frame.
    if (!down && !mouseDown && point && IsOnScreen(*point)) {
      mouseDown = true;
      Input::FeedPress(*point);
    }
  }
  if (down && (!point || !IsOnScreen(*point))) return;
  // A press is only ever taken where it could be told, so its release, if not, is where it was.
  const Vec2 at = point.value_or(mousePoint);
  if (std::exchange(mouseDown, down) != down) (down ? Input::FeedPress : Input::FeedRelease)(at);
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
