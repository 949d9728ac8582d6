#pragma once

#include "platform/core/math.h"

/// Whether the player may arrange the level now. Outside a level, always.
bool MayMoveObstacles();

/// The course of one drag. Each step tells whether it was accepted: none is while the level may not
/// be arranged, so a drag whose release is refused goes on until the next.
class Drag {
 public:
  bool Begin(Vec2 objectPosition);
  /// Keeps the target at the offset from the pointer that the object had at the press.
  bool Follow();
  bool End();

  bool IsTouching() const { return isTouching; }
  /// How far the pointer is from where it was pressed.
  Vec2 PointerOffset() const;

  Vec2 targetPosition{0};

 private:
  bool isTouching = false;
  Vec2 touchStartPos{0};
  Vec2 objectStartPos{0};
};
