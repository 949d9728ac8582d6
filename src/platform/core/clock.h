#pragma once

#include <cstdint>

#include "platform/core/date_time.h"

/// The source of all time in the game.
namespace Clock {

inline constexpr float physicsStep = 0.02f;

/// This frame's game time, in seconds. A frame that took very long counts as a third of a second.
float DeltaTime();
/// This frame's real time, in seconds.
float UnscaledDeltaTime();
/// Seconds of play since the start. It stands still while the game is paused.
double GameTime();
/// Seconds since the start, pauses included.
double RealTime();
std::uint64_t FrameCount();
/// The wall clock, which the player can set.
Instant Now();

/// For the engine: begins a frame, `seconds` after the last.
void BeginFrame(double seconds);
/// For the engine: real time passes, game time does not.
void PassPausedTime(double seconds);

/// From now on the wall clock reads `now`, and moves only with real time as counted above.
void SetWallClock(Instant now);

}  // namespace Clock
