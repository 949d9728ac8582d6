#pragma once

#include "level_maker/model/dice.h"
#include "level_maker/model/draft.h"

namespace LevelMaker {

inline constexpr float tubeHeight = -6.2f;

/// A place where a ball is meant to be turned, by whatever mechanic the level is to have.
struct Socket {
  Vec2 at;
  /// The slope that does it; 0 for a switch, which sends balls either way.
  float angle = 0;
  float length = 3;
  /// Whether it has a mirror image across the middle.
  bool hasTwin = false;
  /// Whether it may stay empty. Otherwise a ramp with no mechanic becomes a fixed bar.
  bool isOptional = false;
  /// Whether a track here should span the field.
  bool isWide = false;
  /// Whether it is the missing part of a slope, and so has close neighbours.
  bool isGap = false;
};

// Scenery. A negative angle sends a ball to the right.
Piece Bar(Vec2 at, float angle, float length);
/// A bar that starts at `from`, and where it ends.
Piece BarFrom(Vec2 from, float angle, float length);
Vec2 FarEndOf(const Piece& bar);
Piece Wall(float x, float bottom, float top);
Piece Peg(Vec2 at, float radius = 0.4f);
Piece Bumper(Vec2 at);
Piece Block(Vec2 at, float width, float height, float angle = 0);
Piece Wedge(Vec2 at, float width, float height, float facing);
Piece Roof(Vec2 at, float width);
Piece Tube(Vec2 at, float tilt = 0);

/// What a layout draws: dispensers, scenery, tubes with no colour yet, and sockets.
struct Blueprint {
  Dice& dice;
  const int colors;
  const int tubes;

  std::vector<float> heads;
  std::vector<Piece> pieces;
  std::vector<Socket> sockets;

  /// A head for each colour, evenly spaced and clear of the buttons above.
  void HeadsInRow(float spacing);
  /// The same, from `left` to the right.
  void HeadsFrom(float left, float spacing = 2.5f);

  void Add(const Piece& piece) { pieces.push_back(piece); }
  void AddTwins(const Piece& piece);
  /// It stands on the floor, and has a pitched cap.
  void AddPillar(float x, float height);
  void Open(const Socket& socket) { sockets.push_back(socket); }
  void OpenTwins(Socket socket);

  /// Where a ball from `headX` comes down to that height, with a bar in each ramp's socket so far.
  /// On the grid, and far enough from the sides for a socket.
  Vec2 Landing(float headX, float height) const;
};

}  // namespace LevelMaker
