#pragma once

#include <string>

/// The game's window. One that is wider than 3:4 or narrower than 9:21 gets bars.
namespace Window {

enum class Sizing {
  exact,
  atMost,  ///< Smaller, but of the same shape, where the desktop has no room for it.
};

/// Opens it and sets the screen's size; call it before the first scene loads. From then on SIGTERM,
/// SIGINT and SIGHUP (the closing of the terminal that started it) ask to quit. Throws
/// `DisplayError`.
void Open(const std::string& title, int width, int height, Sizing sizing = Sizing::exact);

/// Runs and draws frames, sleeping between them, until the window is closed or a quit is asked for;
/// then calls `Engine::Quit`. While the window is minimised the game is paused and nothing runs.
void Run();

}  // namespace Window
