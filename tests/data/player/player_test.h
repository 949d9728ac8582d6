/*
 * Gives tests of player data an empty store and a fixed time zone, with helpers to move the wall
 * clock.
 */
#pragma once

#include <cstdlib>

#include "data/player/user.h"
#include "platform/codec/json.h"
#include "platform/core/clock.h"
#include "platform/device/preferences.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;

/// An empty preference store, in central Europe.
class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    // A POSIX rule that spells out its own changes: summer time from the last Sunday of March to
    // the last of October.
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    Preferences::Open(folder.Path());
  }

  static void SetTimeZone(const char* zone) { setenv("TZ", zone, 1); }
  static void SetClock(std::string_view time) { Clock::SetWallClock(ParseIso8601(time).value()); }
  static void ShiftClock(Duration by) { Clock::SetWallClock(Clock::Now() + by); }

  /// Forgets whatever has not reached the disk.
  void ReopenStore() const { Preferences::Open(folder.Path()); }
};
