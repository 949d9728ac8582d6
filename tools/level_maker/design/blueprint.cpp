/*
 * Builds the pieces that layouts are drawn from, and fills the blueprint with heads, pillars and
 * sockets. Layouts add to it step by step, and the order matters for landings, which are worked
 * out from the pieces and sockets added so far.
 */
#include "level_maker/design/blueprint.h"

#include "level_maker/solver/flight.h"

namespace LevelMaker {
namespace {

// A pipe any further out would run behind the restart or the settings button.
constexpr float outermostHead = 4;

}  // namespace

Piece Bar(Vec2 at, float angle, float length) { return {Kind::bar, at, angle, length}; }

Piece BarFrom(Vec2 from, float angle, float length) {
  // Snapping moves the centre, so the bar may start slightly off `from`. Take its end from
  // FarEndOf rather than from the arguments.
  return Bar(Snapped(from + Heading(angle) * length / 2.f, 0.05f), angle, length);
}

Vec2 FarEndOf(const Piece& bar) { return bar.at + Heading(bar.angle) * bar.length / 2.f; }

Piece Wall(float x, float bottom, float top) {
  return Bar({x, (bottom + top) / 2}, 90, top - bottom);
}

// A peg keeps its diameter in the length.
Piece Peg(Vec2 at, float radius) { return {Kind::peg, at, 0, 2 * radius}; }
Piece Bumper(Vec2 at) { return {Kind::bumper, at}; }

Piece Block(Vec2 at, float width, float height, float angle) {
  return {Kind::block, at, angle, width, height};
}

Piece Wedge(Vec2 at, float width, float height, float facing) {
  return {Kind::wedge, at, 0, width, height, facing};
}

Piece Roof(Vec2 at, float width) { return {Kind::roof, at, 0, width}; }
Piece Tube(Vec2 at, float tilt) { return {Kind::tube, at, tilt}; }

void Blueprint::HeadsInRow(float spacing) {
  const float gaps = static_cast<float>(colors - 1);
  // Three heads 5 apart would span 10, so they move to 4 apart, at -4, 0 and 4. A single head has
  // no gaps and never gets to the division.
  if (spacing * gaps > 2 * outermostHead) spacing = colors == 4 ? 2.5f : 2 * outermostHead / gaps;
  HeadsFrom(-spacing * gaps / 2, spacing);
}

void Blueprint::HeadsFrom(float left, float spacing) {
  // Shifts the row left until its last head is at 4 or less: three heads 4 apart from -1.5 start
  // at -4 instead.
  left = std::min(left, outermostHead - spacing * static_cast<float>(colors - 1));
  for (int head = 0; head < colors; ++head)
    heads.push_back(left + spacing * static_cast<float>(head));
}

void Blueprint::AddTwins(const Piece& piece) {
  Add(piece);
  Add(Mirrored(piece));
}

void Blueprint::AddPillar(float x, float height) {
  constexpr float floor = -7.5f;
  Add(Block({x, floor + height / 2}, 1, height));
  Add(Roof({x, floor + height + 0.35f}, 1.5f));
}

void Blueprint::OpenTwins(Socket socket) {
  socket.hasTwin = true;
  Open(socket);
}

Vec2 Blueprint::Landing(float headX, float height) const {
  std::vector<Piece> solved = pieces;
  for (const Socket& socket : sockets) {
    // A switch has no slope to stand in for, so the ball falls past it.
    if (socket.angle != 0) solved.push_back(Bar(socket.at, socket.angle, socket.length));
  }
  const Flight flight = Fly(World(solved), {headX, 0});
  // Goes on to the first point at most 0.7 above `height`, or to the last point if the ball stays
  // higher.
  int step = 0;
  while (step + 1 < flight.steps && flight.path[step].y > height + 0.7f) ++step;
  return {std::clamp(Snapped(flight.path[step].x, 0.5f), -4.5f, 4.5f), height};
}

}  // namespace LevelMaker
