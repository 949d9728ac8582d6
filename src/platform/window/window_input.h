#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

/// Feeds a window's mouse, first finger and Escape key to `Input`.
class WindowInput {
 public:
  /// Passes over events of other kinds.
  void Handle(const SDL_Event& event);

 private:
  void HandleWindow(int change);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);

  // Whichever of the two goes down first is the pointer until it comes up.
  bool mouseDown = false;
  std::optional<std::int64_t> finger;
  bool isPressSwallowed = false;  // See `HandleWindow`.
};
