#include "platform/window/window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "platform/engine.h"
#include "platform/window/surface.h"
#include "platform/window/window_input.h"

namespace {

using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

/// How soon a minimised game notices a signal, in milliseconds.
constexpr int idleWait = 250;

std::atomic<bool> signalled = false;

class MainLoop {
 public:
  void Run() {
    for (HandleEvents(); !signalled && !Engine::IsQuitRequested(); HandleEvents()) {
      if (Engine::IsPaused()) {
        SDL_WaitEventTimeout(nullptr, idleWait);
        PassTime();
      } else {
        PassTime();
        Sleep();
      }
    }
  }

 private:
  void HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) Engine::RequestQuit();
      if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window.event);
      input.Handle(event);
    }
    input.Update();
  }

  static void HandleWindow(int change) {
    switch (change) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: Surface::Get().FitScreen(); break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: Engine::SetPaused(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: Engine::SetPaused(false); break;
      default: break;
    }
  }

  /// Runs a frame, which does nothing else while the game is paused.
  void PassTime() {
    const Steady::time_point before = std::exchange(frameStart, Steady::now());
    Engine::Frame(Seconds(frameStart - before).count(), true);
  }

  // Where showing a frame waits for the display, there is little or nothing left to sleep.
  void Sleep() {
    const int rate = Engine::TargetFrameRate() > 0 ? Engine::TargetFrameRate() : 60;
    const auto period = std::chrono::duration_cast<Steady::duration>(Seconds(1.0 / rate));
    due = std::max(due + period, Steady::now() - period);
    std::this_thread::sleep_until(due);
  }

  WindowInput input;
  Steady::time_point frameStart = Steady::now();
  Steady::time_point due = frameStart;
};

}  // namespace

void Window::Open(const std::string& title, int width, int height, Sizing sizing) {
  const glm::ivec2 size(width, height);
  Surface::OpenWindow(title, sizing == Sizing::exact ? size : Surface::FittedToDesktop(size));
  // A signal that was ignored when the game started stays ignored, as under nohup or in the
  // background of a script.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction inherited {};
    sigaction(signal, nullptr, &inherited);
    if (inherited.sa_handler != SIG_IGN) std::signal(signal, [](int) { signalled = true; });
  }
}

void Window::Run() {
  MainLoop().Run();
  Engine::Quit();
}
