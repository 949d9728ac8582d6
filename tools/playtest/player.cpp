/*
 * Hosts the game in this process and turns a hand's actions into engine input. The constructor
 * hooks the log, the address opener and the scene event, sets the shared seed, clock and screen,
 * and only then starts the engine and the game. Actions feed input and run it through Frame, which
 * ends by throwing whatever exceptions the log sink collected meanwhile.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <utility>

#include "app/game.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "playtest/sight.h"

namespace {

// Turns the point into a fraction of the camera's view and scales it to the screen: the middle of
// the view on a 540 by 960 screen gives (270, 480).
Vec2 OnScreen(Vec2 point) {
  const Rect view = Camera::MainView();
  return (point - view.min) / view.Size() * Screen::Size();
}

// Rounds to the nearest frame: 0.1 seconds is 6 frames, and less than half a frame is none.
long FramesIn(double seconds) { return std::lround(seconds / Player::frameSeconds); }

}  // namespace

Player::Player(const Settings& settings) : draw(settings.draw) {
  // Exceptions are set aside and not echoed, since CheckForEscapes reports them with its own
  // throw.
  Log::SetSink([this, echo = settings.echoLog](Log::Level level, std::string_view message) {
    (level == Log::Level::exception ? escaped : logged).emplace_back(message);
    if (echo && level != Log::Level::exception) fmt::print(stderr, "{}\n", message);
  });
  realAddressOpener = Device::SetAddressOpener(
      [this](const std::string& address) { openedAddresses.push_back(address); });
  Random::Shared() = Random(settings.seed);
  Clock::SetWallClock(settings.now);
  Screen::SetSize(settings.width, settings.height);
  onSceneLoaded = [this] { sceneLoadedAt = Clock::GameTime(); };
  Scenes::OnLoaded().AddListener(onSceneLoaded);

  try {
    Engine::Start();
    Game::OpenDataFolder(settings.dataFolder);
    Game::Start();
    CheckForEscapes();
  } catch (...) {
    // The destructor does not run when a constructor throws, and the hooks hold a pointer to this
    // object, so they must come out here.
    Unhook();
    throw;
  }
}

Player::~Player() {
  // Goes first, so that what the engine logs while it ends still reaches the sink.
  Engine::TearDown();
  Unhook();
}

void Player::Unhook() {
  Log::SetSink({});
  Scenes::OnLoaded().RemoveListener(onSceneLoaded);
  Device::SetAddressOpener(std::move(realAddressOpener));
}

void Player::CheckForEscapes() {
  if (escaped.empty()) return;
  // Emptied before the throw, so that the next call does not report the same messages again.
  const std::vector<std::string> messages = std::exchange(escaped, {});
  throw EscapedError(fmt::format("an exception escaped: {}", fmt::join(messages, "; ")));
}

void Player::Frame() {
  // The real program would have ended, so nothing more may happen in the game.
  if (Engine::IsQuitRequested()) return;
  if (beforeFrame) beforeFrame();
  Engine::Frame(frameSeconds, draw);
  if (afterFrame) afterFrame();
  if (Engine::IsQuitRequested()) Engine::Quit();
  CheckForEscapes();
}

void Player::Wait(double seconds) {
  for (long left = FramesIn(seconds); left > 0; --left) Frame();
}

double Player::SceneTime() const { return Clock::GameTime() - sceneLoadedAt; }

// Being late by less than half a frame counts as on time. At 5 seconds, a time of 2 with a period
// of 2 is about 2.99 late, which rounds up to two periods, so the target becomes 6 and the wait 1
// second. Without a period, being late throws.
void Player::WaitForSceneTime(double time, double period) {
  const double late = SceneTime() - time - frameSeconds / 2;
  if (late > 0) {
    if (period <= 0) throw PlayError(fmt::format("the scene is {:.2f} s old", SceneTime()));
    time += std::ceil(late / period) * period;
  }
  Wait(time - SceneTime());
}

void Player::Press(Vec2 point) {
  // Kept in world units and converted at each feed, so that a change of camera or screen size
  // between frames is followed.
  pointer = point;
  Input::FeedPress(OnScreen(pointer));
  Frame();
}

void Player::Move(Vec2 point, double seconds) {
  const Vec2 start = pointer;
  // At least one frame, so that a move in no time still arrives. Half a second makes 30 steps, the
  // last exactly on the point.
  const long frames = std::max(FramesIn(seconds), 1L);
  for (long frame = 1; frame <= frames; ++frame) {
    pointer = glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames));
    Input::FeedMove(OnScreen(pointer));
    Frame();
  }
}

void Player::Release() {
  Input::FeedRelease(OnScreen(pointer));
  Frame();
}

void Player::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  Move(to, seconds);
  Wait(0.1);
  Release();
}

void Player::Click(std::string_view name) {
  const Ref<SceneObject> object = Sight::TopmostVisible(name);
  if (!object) throw PlayError(fmt::format("nothing named {} is visible", name));
  Tap(Sight::Middle(*object));
}

void Player::Wheel(float notches) {
  Input::FeedMove(OnScreen(pointer));
  Input::FeedWheel(notches);
  Frame();
}

void Player::Back() {
  Input::FeedBack();
  Frame();
}
