/*
 * Keeps two running totals, game time and real time. BeginFrame advances both, and PassPausedTime
 * the real one alone. The wall clock is the system's until SetWallClock is called; from then on it
 * is worked out from the stored instant and the real time counted since.
 */
#include "platform/core/clock.h"

#include <algorithm>

namespace Clock {
namespace {

// After a stall the game loses time instead of running a long burst of physics steps.
constexpr double longestFrame = 1.0 / 3;

float deltaTime = 0;
float unscaledDeltaTime = 0;
double gameTime = 0;
double realTime = 0;
std::uint64_t frameCount = 0;

std::optional<Instant> wallClockWhenSet;
double realTimeWhenSet = 0;

}  // namespace

float DeltaTime() { return deltaTime; }
float UnscaledDeltaTime() { return unscaledDeltaTime; }
double GameTime() { return gameTime; }
double RealTime() { return realTime; }
std::uint64_t FrameCount() { return frameCount; }

Instant Now() {
  using namespace std::chrono;
  if (!wallClockWhenSet) return floor<Duration>(system_clock::now());
  return *wallClockWhenSet + round<Duration>(duration<double>(realTime - realTimeWhenSet));
}

void BeginFrame(double seconds) {
  // A frame of 2 seconds adds a third of a second to game time but the full 2 to real time.
  const double played = std::min(seconds, longestFrame);
  deltaTime = static_cast<float>(played);
  unscaledDeltaTime = static_cast<float>(seconds);
  gameTime += played;
  realTime += seconds;
  ++frameCount;
}

void PassPausedTime(double seconds) { realTime += seconds; }

void SetWallClock(Instant now) {
  wallClockWhenSet = now;
  realTimeWhenSet = realTime;
}

}  // namespace Clock
