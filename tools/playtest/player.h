#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/date_time.h"
#include "platform/core/math.h"

/// A command could not be carried out.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game let an exception escape.
struct EscapedError : PlayError {
  using PlayError::PlayError;
};

/// Starts the real game, with no window, and plays it as a hand would: at 60 frames to the virtual
/// second and as fast as it can. Points are in world units. A process can have only one.
class Player {
 public:
  static constexpr double frameSeconds = 1.0 / 60;

  struct Settings {
    std::filesystem::path dataFolder;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    Instant now = std::chrono::floor<Duration>(std::chrono::system_clock::now());
    bool draw = false;
    /// Whether the engine's log goes to standard error as well as to `Logged`.
    bool echoLog = false;
  };

  explicit Player(const Settings& settings);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  /// A sudden stop: no pause, no save.
  ~Player();

  void Frame();
  void Wait(double seconds);
  /// Runs frames until `done` holds, and tells whether it did within `seconds`.
  template <class Condition>
  bool WaitUntil(Condition done, double seconds) {
    for (double waited = 0; !done(); waited += frameSeconds) {
      if (waited >= seconds) return false;
      Frame();
    }
    return true;
  }

  /// Game time since the scene was loaded.
  double SceneTime() const;
  /// Waits until `SceneTime` is `time`; if that is past, until a whole number of `period`s later.
  void WaitForSceneTime(double time, double period = 0);

  // A press and a release take a frame each.
  void Press(Vec2 point);
  void Move(Vec2 point, double seconds);
  void Release();
  void Tap(Vec2 point);
  /// Presses, moves, rests a moment for the piece to catch up, and releases.
  void Drag(Vec2 from, Vec2 to, double seconds);
  /// Taps the middle of the topmost visible object of that name, whatever lies over it.
  void Click(std::string_view name);
  void Wheel(float notches);
  void Back();

  /// What the engine's log has received.
  const std::vector<std::string>& Logged() const { return logged; }
  /// What the game asked the device to open.
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }
  /// Throws if the game has let an exception escape since the last call. Every frame ends with it.
  void CheckForEscapes();

  /// For measuring: called around each frame, if set.
  std::function<void()> beforeFrame, afterFrame;

 private:
  void Unhook();

  bool draw;
  Vec2 pointer{0};
  double sceneLoadedAt = 0;
  std::vector<std::string> logged;
  std::vector<std::string> escaped;
  std::vector<std::string> openedAddresses;
  // What the player hooks into the process, to be taken out again when it goes.
  Action<> onSceneLoaded;
  std::function<void(const std::string&)> realAddressOpener;
};
