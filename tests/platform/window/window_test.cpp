#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <csignal>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/window/display.h"
#include "platform/window/window_input.h"
#include "support/engine_test.h"
#include "support/scope_guard.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> heard;

struct Listener final : Component {
  void OnFrame() override { onFrame(frames++); }
  void OnPause(bool paused) override {
    heard.emplace_back(paused ? "pause" : "resume");
    if (paused) onPause();
  }
  void OnQuit() override { heard.emplace_back("quit"); }

  int frames = 0;
  Action<int> onFrame;
  Action<> onPause;
};

void Push(SDL_Event event) { SDL_PushEvent(&event); }
void PushWindow(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

class InAWindow : public EngineTest {
 protected:
  InAWindow() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

  Ref<Listener> listener = Scenes::CreateObject("Listener")->AddComponent<Listener>();
};

class Stopping : public InAWindow, public testing::WithParamInterface<int> {};

TEST_P(Stopping, RaisesPauseAndThenQuit) {
  Window::Open("Test", 90, 160);
  listener->onFrame = [signal = GetParam()](int) {
    signal == 0 ? Push({.type = SDL_QUIT}) : void(std::raise(signal));
  };
  Window::Run();
  EXPECT_THAT(heard, ElementsAre("pause", "quit"));
}

INSTANTIATE_TEST_SUITE_P(ByClosingOrBySignal, Stopping,
                         testing::Values(0, SIGINT, SIGTERM, SIGHUP));

TEST_F(InAWindow, KeepsIgnoringWhatWasIgnoredAtStart) {
  // As nohup starts it, or a script that runs it in the background.
  std::array<struct sigaction, 3> inherited{};
  for (int i = 0; const int signal : {SIGHUP, SIGINT, SIGTERM})
    sigaction(signal, nullptr, &inherited[i++]);
  const ScopeGuard putBack([&] {
    for (int i = 0; const int signal : {SIGHUP, SIGINT, SIGTERM})
      sigaction(signal, &inherited[i++], nullptr);
  });
  std::signal(SIGHUP, SIG_IGN);
  std::signal(SIGINT, SIG_IGN);
  Window::Open("Test", 90, 160);
  listener->onFrame = [](int frame) {
    heard.emplace_back("frame");
    std::raise(frame == 0 ? SIGHUP : frame == 1 ? SIGINT : SIGTERM);
  };
  Window::Run();
  EXPECT_THAT(heard, ElementsAre("frame", "frame", "frame", "pause", "quit"));
}

TEST_F(InAWindow, MinimisingPausesUntilItIsRestored) {
  Window::Open("Test", 90, 160);
  listener->onFrame = [](int frame) {
    heard.emplace_back("frame");
    frame == 0 ? PushWindow(SDL_WINDOWEVENT_MINIMIZED) : Engine::RequestQuit();
  };
  listener->onPause = [] { PushWindow(SDL_WINDOWEVENT_RESTORED); };
  Window::Run();
  EXPECT_THAT(heard, ElementsAre("frame", "pause", "resume", "frame", "pause", "quit"));
}

TEST_F(InAWindow, AWideOneHasBarsThatThePointerAllowsFor) {
  Window::Open("Test", 500, 400);
  EXPECT_EQ(Screen::Size(), Vec2(300, 400));
  // A press on a bar is none: what lies beyond the view is under no popup.
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 90, .y = 100}});
  Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 90, .y = 100}});
  Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.9f, .y = 0.5f}});
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 110, .y = 100}});
  Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.5f}});  // Too late to count.
  Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  listener->onFrame = [](int frame) {
    EXPECT_EQ(Input::WasPressed(), frame == 0);
    EXPECT_EQ(Input::WasBackPressed(), frame == 0);
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(10, 300)), 1);
    if (frame == 2) Engine::RequestQuit();
  };
  Window::Run();
}

TEST_F(InAWindow, MinimisingLetsGoOfThePointer) {
  Window::Open("Test", 90, 160);
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}});
  listener->onFrame = [](int frame) {
    EXPECT_EQ(Input::IsHeld(), frame == 0);
    EXPECT_EQ(Input::WasReleased(), frame == 1);
    EXPECT_EQ(Input::IsPointerPresent(), frame == 0);  // So the release is no tap.
    frame == 0 ? PushWindow(SDL_WINDOWEVENT_MINIMIZED) : Engine::RequestQuit();
  };
  listener->onPause = [] { PushWindow(SDL_WINDOWEVENT_RESTORED); };
  Window::Run();
}

/// A press, in the game or on a bar, is held while the window is minimised, and its release is
/// heard while the window is away, after it is back (where the press was or elsewhere), or never.
/// Then the player clicks. Where no release was heard, SDL believes the button still down, and so
/// passes on only the release of that click; the button is seen down for a frame first, or not at
/// all in a click quicker than a frame.
struct PressOverAMinimise {
  enum class Release { whileAway, atThePress, elsewhere, never };
  const char* name;
  bool isOnBar;
  Release release;
  bool isQuick = false;

  friend void PrintTo(const PressOverAMinimise& order, std::ostream* out) { *out << order.name; }
};

class ClickingAfterRestoring : public InAWindow,
                               public testing::WithParamInterface<PressOverAMinimise> {
 protected:
  static void PushButton(Uint32 type, int x, int y) {
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  static void PushMotion(int x, int y) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
  }

  static inline bool isButtonDown = false;
};

TEST_P(ClickingAfterRestoring, OnlyTheNewClickCounts) {
  using enum PressOverAMinimise::Release;
  const PressOverAMinimise order = GetParam();
  const auto realReader =
      ReplaceInScope(&WindowInput::SetButtonReader, [] { return isButtonDown; });
  // In a window with a bar of 100 on either side of the game's 300 by 400.
  Window::Open("Test", 500, 400);
  const glm::ivec2 press = order.isOnBar ? glm::ivec2(50, 100) : glm::ivec2(150, 100);
  PushButton(SDL_MOUSEBUTTONDOWN, press.x, press.y);
  isButtonDown = true;
  listener->onFrame = [order, press](int frame) {
    if (Input::WasPressed()) {
      const Vec2 at = glm::floor(Input::PointerPosition());
      heard.push_back(fmt::format("press {},{}", at.x, at.y));
    }
    if (Input::WasReleased()) heard.emplace_back("release");
    const bool isWhole = order.release != never;
    if (frame == 0) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 1 && order.release == atThePress) PushButton(SDL_MOUSEBUTTONUP, press.x, press.y);
    if (frame == 1 && order.release == elsewhere) {
      PushMotion(350, 300);
      PushButton(SDL_MOUSEBUTTONUP, 350, 300);
    }
    if (frame == 1) isButtonDown = false;
    if (frame == 2) {
      PushMotion(300, 200);
      if (isWhole) PushButton(SDL_MOUSEBUTTONDOWN, 300, 200);
      if (order.isQuick) PushButton(SDL_MOUSEBUTTONUP, 300, 200);
      isButtonDown = !order.isQuick;
    }
    if (frame == 3 && !order.isQuick) {
      PushButton(SDL_MOUSEBUTTONUP, 300, 200);
      isButtonDown = false;
    }
    if (frame == 5) Engine::RequestQuit();
  };
  listener->onPause = [order, press, away = true]() mutable {
    if (!std::exchange(away, false)) return;
    if (order.release == whileAway) PushButton(SDL_MOUSEBUTTONUP, press.x, press.y);
    // A release that is heard comes with the next round of events, as the pointer's own news of
    // it does, so the button is seen up only from the next frame.
    if (order.release == never) isButtonDown = false;
    PushWindow(SDL_WINDOWEVENT_RESTORED);
  };
  Window::Run();

  std::vector<std::string> expected;
  if (!order.isOnBar) expected.emplace_back("press 50,299");
  for (const char* next : {"pause", "resume"}) expected.emplace_back(next);
  if (!order.isOnBar) expected.emplace_back("release");  // Over nothing: no tap.
  for (const char* next : {"press 200,199", "release", "pause", "quit"})
    expected.emplace_back(next);
  EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, ClickingAfterRestoring,
    testing::Values(
        PressOverAMinimise{"ReleasedWhileAway", false, PressOverAMinimise::Release::whileAway},
        PressOverAMinimise{"ReleasedAtThePress", false, PressOverAMinimise::Release::atThePress},
        PressOverAMinimise{"ReleasedElsewhere", false, PressOverAMinimise::Release::elsewhere},
        PressOverAMinimise{"NeverReleased", false, PressOverAMinimise::Release::never},
        PressOverAMinimise{"NeverReleasedQuickClick", false, PressOverAMinimise::Release::never,
                           true},
        PressOverAMinimise{"OnABarReleasedWhileAway", true, PressOverAMinimise::Release::whileAway},
        PressOverAMinimise{"OnABarReleasedAtThePress", true,
                           PressOverAMinimise::Release::atThePress},
        PressOverAMinimise{"OnABarReleasedElsewhere", true, PressOverAMinimise::Release::elsewhere},
        PressOverAMinimise{"OnABarNeverReleased", true, PressOverAMinimise::Release::never},
        PressOverAMinimise{"OnABarNeverReleasedQuickClick", true,
                           PressOverAMinimise::Release::never, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InAWindow, ANarrowOneShowsTheWholeViewBetweenItsBars) {
  Window::Open("Test", 90, 400);
  Build(R"({"Camera": {"backgroundColor": "#ff0000"}})");
  const Picture picture = Display::Capture();
  EXPECT_EQ(picture.height, 210);
  EXPECT_EQ(picture.At(0, 0), (Color{1, 0, 0}));
  EXPECT_EQ(picture.At(89, 209), (Color{1, 0, 0}));
}

TEST_F(InAWindow, OneTooHighForTheDesktopMayShrinkInItsShape) {
  Window::Open("Test", 2700, 4800, Window::Sizing::atMost);
  SDL_Rect desktop;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &desktop), 0);
  EXPECT_THAT(Screen::Height(), testing::AllOf(testing::Lt(desktop.h), testing::Gt(desktop.h / 2)));
  EXPECT_NEAR(Screen::Aspect(), 9.0 / 16, 0.002);
}

TEST_F(InAWindow, NoGraphicsContextIsAClearError) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_THAT([] { Window::Open("Test", 90, 160); },
              testing::ThrowsMessage<DisplayError>(testing::StartsWith("cannot draw with OpenGL")));
}

}  // namespace
