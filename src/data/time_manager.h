#pragma once

#include "platform/core/date_time.h"
#include "platform/core/event.h"

/// The game's clock. One of its events must be asked for before the first frame, or it never runs.
class TimeManager {
 public:
  /// The wall clock. `ToLocal` gives what the device shows.
  static Instant Now();

  /// Raised at the first frame and then after every second of game time.
  static Event<>& OneSecond();
  /// Raised every frame.
  static Event<>& OneTick();
};
