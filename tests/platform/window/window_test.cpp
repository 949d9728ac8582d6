#include "platform/window/window.h"

#include <SDL2/SDL.h>

#include <csignal>

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/window/display.h"
#include "support/engine_test.h"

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

/// What SDL passes on of the first click after the window is restored: all of it, or only its
/// release, where SDL too missed the last release and so swallowed the press as one it already had.
class ClickingAfterRestoring : public InAWindow,
                               public testing::WithParamInterface<std::vector<Uint32>> {};

TEST_P(ClickingAfterRestoring, PressesAndReleasesOnce) {
  Window::Open("Test", 90, 160);
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}});
  listener->onFrame = [passedOn = GetParam()](int frame) {
    if (Input::WasPressed()) heard.emplace_back("press");
    if (Input::WasReleased()) heard.emplace_back("release");
    if (frame == 0) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 1) {
      for (const Uint32 type : passedOn) {
        Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 40, .y = 80}});
      }
    }
    if (frame == 4) Engine::RequestQuit();
  };
  listener->onPause = [] { PushWindow(SDL_WINDOWEVENT_RESTORED); };
  Window::Run();
  EXPECT_THAT(heard, ElementsAre("press", "pause", "resume", "release", "press", "release", "pause",
                                 "quit"));
}

INSTANTIATE_TEST_SUITE_P(WholeOrSwallowed, ClickingAfterRestoring,
                         testing::Values(std::vector<Uint32>{SDL_MOUSEBUTTONDOWN,
                                                             SDL_MOUSEBUTTONUP},
                                         std::vector<Uint32>{SDL_MOUSEBUTTONUP}));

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
