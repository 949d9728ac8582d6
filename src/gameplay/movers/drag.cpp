/*
 * Records where the pointer and the object were at the press, and turns later pointer positions
 * into a target for the object. Follow and End are refused until a Begin has been accepted.
 */
#include "gameplay/movers/drag.h"

#include "gameplay/level/gameplay_manager.h"
#include "platform/input/input.h"

bool MayMoveObstacles() {
  return !GameplayManager::instance || GameplayManager::instance->canMoveObstacles();
}

bool Drag::Begin(Vec2 objectPosition) {
  if (!MayMoveObstacles()) return false;
  isTouching = true;
  touchStartPos = Input::PointerWorldPosition();
  objectStartPos = targetPosition = objectPosition;
  return true;
}

bool Drag::Follow() {
  if (!isTouching || !MayMoveObstacles()) return false;
  // Pressed at (2, 1) on an object at (5, 5), a pointer now at (3, 1) gives the target (6, 5).
  targetPosition = objectStartPos + PointerOffset();
  return true;
}

bool Drag::End() {
  if (!isTouching || !MayMoveObstacles()) return false;
  isTouching = false;
  return true;
}

Vec2 Drag::PointerOffset() const { return Input::PointerWorldPosition() - touchStartPos; }
