#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/math.h"

union SDL_Event;

/// Feeds a window's mouse, first finger and Escape key to `Input`.
class WindowInput {
 public:
  /// Whether the left button is down at this moment, as the pointer itself says.
  using ButtonReader = std::function<bool()>;
  /// For tests, which have no real pointer. Gives back the reader that it replaces.
  static ButtonReader SetButtonReader(ButtonReader reader);
  /// Where the pointer is at this moment, in the window's units from its top left, as the pointer
  /// itself says; empty where the video driver cannot tell.
  using PointReader = std::function<std::optional<glm::ivec2>()>;
  /// The same, for the position.
  static PointReader SetPointReader(PointReader reader);

  /// Passes over events of other kinds.
  void Handle(const SDL_Event& event);
  /// After each round of events.
  void Update();

 private:
  void HandleWindow(int change);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  /// Empty where it cannot be told.
  void HandleButton(bool down, std::optional<Vec2> point);

  // Whichever of the two goes down first is the pointer until it comes up.
  bool mouseDown = false;
  std::optional<std::int64_t> finger;
  Vec2 mousePoint{0};
  // Since the window was last put away (see `HandleWindow`): the button may still be held from
  // before, and SDL has not reported it since.
  bool isPressStale = false;
  bool mayMissPress = false;
  // From then until the next motion: SDL reports the button where the pointer was last seen.
  bool isPointStale = false;
};
