#pragma once

class Player;

/// What a stretch of play cost. Every frame of it is made ready for drawing; only the calls to the
/// graphics driver are left out.
struct FrameCounts {
  /// Frames with no press or release, in which, as just before, no object has come or gone, no
  /// tween has been made and no chalk line has gained a point.
  long steadyFrames = 0;
  long steadyAllocations = 0;
  int mostDrawCalls = 0;

  void Add(const FrameCounts& other);
};

/// The level left alone for a moment, and then played by its solution until it is won.
FrameCounts CountLevel(Player& player, int level);
/// The shop over the present level: opened and scrolled to its end. It is closed afterwards.
FrameCounts CountShop(Player& player);
