#pragma once

#include <map>
#include <string>

#include "platform/core/random.h"
#include "playtest/sight.h"

class Player;

/// Plays at random, but aims well enough to get deep into every flow. It never quits the game.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player(player), random(seed) {}

  /// Makes gestures for at least that long, and throws a `PlayError` when the game breaks one of
  /// the `Invariants` or leaves no way on. It ends where the game can be played.
  void Play(double seconds);

  /// One gesture, with no checks.
  void Gesture();
  /// Tries what is on offer until the game can be played; throws when nothing leads there.
  void FindWayOn();

  /// How often it has aimed at each control, as "ROOT/NAME".
  const std::map<std::string, int>& Pressed() const { return pressed; }

 private:
  bool Chance(float chance) { return random.Value() < chance; }
  Vec2 AnyPoint();
  /// One of the targets, or any point when there is none.
  Vec2 Aim(const std::vector<Sight::Target>& targets);
  void Press(Vec2 point);
  void Tap(Vec2 point);
  void Dawdle();

  void TapControl();
  void TapInHaste();
  void TapPiece();
  void TapAnywhere();
  void DragPiece();
  void Swipe();
  void Drag(Vec2 from);
  void DropBalls();
  void PlaySolution();
  void Interrupt();
  void Pause();
  void ShiftClock();
  void Resize();

  Player& player;
  Random random;
  std::map<std::string, int> pressed;
};
