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

TEST_F(InAWindow, MinimisingCancelsThePress) {
  Window::Open("Test", 90, 160);
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}});
  listener->onFrame = [](int frame) {
    EXPECT_EQ(Input::IsHeld(), frame == 0);
    EXPECT_EQ(Input::WasCancelled(), frame == 1);
    EXPECT_FALSE(Input::WasReleased());  // So nothing that the press armed fires.
    EXPECT_EQ(Input::IsPointerPresent(), frame == 0);
    frame == 0 ? PushWindow(SDL_WINDOWEVENT_MINIMIZED) : Engine::RequestQuit();
  };
  listener->onPause = [] { PushWindow(SDL_WINDOWEVENT_RESTORED); };
  Window::Run();
}

/// A press, in the game or on a bar, is held while the window is minimised, and its release is
/// heard while the window is away, after it is back (where the press was or elsewhere), or never.
/// Then the player clicks twice where the pointer has gone meanwhile. Where no release was heard,
/// SDL believes the button still down, and so passes on only the release of the first click; the
/// button is seen down for a frame first, or not at all in a click quicker than a frame. Where the
/// pointer is still after the restore, SDL hears no motion, and reports every button where the
/// pointer was when it last heard of it: only the pointer itself tells where it is, and where it
/// cannot, the clicks are lost.
struct PressOverAMinimise {
  enum class Release { whileAway, atThePress, elsewhere, never };
  const char* name;
  bool isOnBar = false;
  Release release = Release::whileAway;
  bool isQuick = false;
  bool isStill = false;
  bool isBlind = false;

  friend void PrintTo(const PressOverAMinimise& order, std::ostream* out) { *out << order.name; }
};

class ClickingAfterRestoring : public InAWindow,
                               public testing::WithParamInterface<PressOverAMinimise> {
 protected:
  static void PushButton(Uint32 type, glm::ivec2 at) {
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = at.x, .y = at.y}});
  }
  /// Where SDL hears of it, or only the pointer itself.
  static void MovePointer(glm::ivec2 to, bool isHeard) {
    pointerAt = to;
    if (isHeard) Push({.motion = {.type = SDL_MOUSEMOTION, .x = to.x, .y = to.y}});
  }

  static inline bool isButtonDown = false;
  static inline glm::ivec2 pointerAt{0};
};

TEST_P(ClickingAfterRestoring, OnlyTheNewClicksCountWhereTheyAreMade) {
  using enum PressOverAMinimise::Release;
  const PressOverAMinimise order = GetParam();
  const auto realButton =
      ReplaceInScope(&WindowInput::SetButtonReader, [] { return isButtonDown; });
  const auto realPoint = ReplaceInScope(&WindowInput::SetPointReader,
                                        [isBlind = order.isBlind]() -> std::optional<glm::ivec2> {
                                          if (isBlind) return std::nullopt;
                                          return pointerAt;
                                        });
  // In a window with a bar of 100 on either side of the game's 300 by 400.
  Window::Open("Test", 500, 400);
  const glm::ivec2 press = order.isOnBar ? glm::ivec2(50, 100) : glm::ivec2(150, 100);
  const glm::ivec2 click(300, 200);
  // Where SDL reports the new clicks.
  const glm::ivec2 reported = order.isStill ? press : click;
  MovePointer(press, true);
  PushButton(SDL_MOUSEBUTTONDOWN, press);
  isButtonDown = true;
  listener->onFrame = [order, press, click, reported](int frame) {
    if (Input::WasPressed()) {
      const Vec2 at = glm::floor(Input::PointerPosition());
      heard.push_back(fmt::format("press {},{}", at.x, at.y));
    }
    if (Input::WasReleased()) heard.emplace_back("release");
    if (Input::WasCancelled()) heard.emplace_back("cancel");
    const bool isWhole = order.release != never;
    if (frame == 0) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    if (frame == 1 && order.release == atThePress) PushButton(SDL_MOUSEBUTTONUP, press);
    if (frame == 1 && order.release == elsewhere) {
      MovePointer({350, 300}, !order.isStill);
      PushButton(SDL_MOUSEBUTTONUP, order.isStill ? press : pointerAt);
    }
    if (frame == 1) isButtonDown = false;
    if (frame == 2) {
      MovePointer(click, !order.isStill);
      if (isWhole) PushButton(SDL_MOUSEBUTTONDOWN, reported);
      if (order.isQuick) PushButton(SDL_MOUSEBUTTONUP, reported);
      isButtonDown = !order.isQuick;
    }
    if (frame == 3 && !order.isQuick) PushButton(SDL_MOUSEBUTTONUP, reported);
    if (frame == 4) PushButton(SDL_MOUSEBUTTONDOWN, reported);
    if (frame == 5) PushButton(SDL_MOUSEBUTTONUP, reported);
    if (frame >= 3) isButtonDown = frame == 4;
    if (frame == 7) Engine::RequestQuit();
  };
  listener->onPause = [order, press, away = true]() mutable {
    if (!std::exchange(away, false)) return;
    if (order.release == whileAway) PushButton(SDL_MOUSEBUTTONUP, press);
    // A release that is heard comes with the next round of events, as the pointer's own news of
    // it does, so the button is seen up only from the next frame.
    if (order.release == never) isButtonDown = false;
    PushWindow(SDL_WINDOWEVENT_RESTORED);
  };
  Window::Run();

  std::vector<std::string> expected;
  if (!order.isOnBar) expected.emplace_back("press 50,299");
  for (const char* next : {"pause", "resume"}) expected.emplace_back(next);
  if (!order.isOnBar) expected.emplace_back("cancel");
  for (int i = 0; i < 2 && !order.isBlind; ++i) {
    for (const char* next : {"press 200,199", "release"}) expected.emplace_back(next);
  }
  for (const char* next : {"pause", "quit"}) expected.emplace_back(next);
  EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, ClickingAfterRestoring, testing::ValuesIn([] {
      using enum PressOverAMinimise::Release;
      return std::vector<PressOverAMinimise>{
          {.name = "ReleasedWhileAway", .release = whileAway},
          {.name = "ReleasedAtThePress", .release = atThePress},
          {.name = "ReleasedElsewhere", .release = elsewhere},
          {.name = "NeverReleased", .release = never},
          {.name = "NeverReleasedQuickClick", .release = never, .isQuick = true},
          {.name = "OnABarReleasedWhileAway", .isOnBar = true, .release = whileAway},
          {.name = "OnABarReleasedAtThePress", .isOnBar = true, .release = atThePress},
          {.name = "OnABarReleasedElsewhere", .isOnBar = true, .release = elsewhere},
          {.name = "OnABarNeverReleased", .isOnBar = true, .release = never},
          {.name = "OnABarNeverReleasedQuickClick",
           .isOnBar = true,
           .release = never,
           .isQuick = true},
          {.name = "StillReleasedWhileAway", .release = whileAway, .isStill = true},
          {.name = "StillReleasedAtThePress", .release = atThePress, .isStill = true},
          {.name = "StillReleasedElsewhere", .release = elsewhere, .isStill = true},
          {.name = "StillNeverReleased", .release = never, .isStill = true},
          {.name = "StillNeverReleasedQuickClick",
           .release = never,
           .isQuick = true,
           .isStill = true},
          {.name = "OnABarStillReleasedWhileAway",
           .isOnBar = true,
           .release = whileAway,
           .isStill = true},
          {.name = "OnABarStillNeverReleased", .isOnBar = true, .release = never, .isStill = true},
          {.name = "OnABarStillNeverReleasedQuickClick",
           .isOnBar = true,
           .release = never,
           .isQuick = true,
           .isStill = true},
          {.name = "StillAndBlindReleasedWhileAway",
           .release = whileAway,
           .isStill = true,
           .isBlind = true},
          {.name = "StillAndBlindNeverReleasedQuickClick",
           .release = never,
           .isQuick = true,
           .isStill = true,
           .isBlind = true},
      };
    }()),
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
