/*
 * Turns a mechanic and a socket into pieces, with the dice choosing among variants. AnyMotif picks
 * the builder for the mechanic; the builders take position, length and slope from the socket, and
 * those that need a slope get it from SlopeFor. The sliding and patrolling kinds share OnTrack,
 * which differs for them only by the slope of the track. AnyMotifOver works from a tube instead of
 * a socket, and AnyTrim from nothing but the dice.
 */
#include "level_maker/design/motifs.h"

namespace LevelMaker {
namespace {

// The result is not 0 for any socket, and callers rely on that when they read its sign as a
// direction. A flat socket costs two throws and a sloping one none.
float SlopeFor(const Socket& socket, Dice& dice) {
  if (socket.angle != 0) return socket.angle;
  const float side = dice.Sign();
  return side * dice.Pick({30, 30, 45});
}

/// It waits beside the socket, or at the side of the field.
Piece FreePiece(const Socket& socket, Dice& dice) {
  const float angle = SlopeFor(socket, dice);
  // A socket with a twin keeps its piece on the left or in place, while a single one may send it
  // across: from 3 to -3.
  const float x = socket.hasTwin ? dice.Pick({-4.75f, -2, socket.at.x})
                                 : dice.Pick({-4.5f, 0, 4.5f, -socket.at.x});
  const Vec2 at(x, socket.at.y);
  if (dice.Chance(0.65f)) return {Kind::freeBar, at, angle, std::min(socket.length, 3.5f)};
  return {Kind::freeWedge,       at, 0, dice.Pick({2, 2.5f}), dice.Pick({1.5f, 2}),
          angle < 0 ? 1.f : -1.f};
}

/// A ramp that takes a ball's speed, or a stop to hang over a tube.
Piece Sticky(const Socket& socket, Dice& dice) {
  if (dice.Chance(0.6f)) return {Kind::stickyBar, socket.at, SlopeFor(socket, dice), socket.length};
  return {Kind::freeStickyBar, socket.at, 90, 2.5f};
}

/// The socket lies at the middle of the track or at one end, and the bar starts somewhere else.
Piece OnTrack(Kind kind, float slope, const Socket& socket, Dice& dice) {
  Piece piece{kind, socket.at, SlopeFor(socket, dice), socket.length};
  piece.length = std::min(piece.length, dice.Pick({3, 3.5f, 4}));
  piece.slope = slope;
  // Only a nearly level track in a wide socket may run the width of the field; lifts and steep
  // rails stay short.
  const bool spans = socket.isWide && std::abs(slope) < 20;
  piece.travel = spans ? dice.Pick({5, 6, 7, 8}) : dice.Pick({3, 3, 4, 5});
  if (slope != 0 && slope != 90) piece.travel = std::max(piece.travel, 4.f);
  // A bar that lay along its rail would hide it.
  if (slope != 0 && std::abs(slope - piece.angle) < 30) piece.slope = -slope;
  const float end = piece.travel / 2;
  const float side = dice.Sign();
  // A socket in the middle keeps level and slanted tracks centred. A vertical one may still shift,
  // as that does not move it sideways.
  const bool isCentred = spans || (socket.at.x == 0 && slope != 90) || dice.Chance(0.4f);
  // Moving the track's middle by half its travel leaves the socket at the opposite end. With a
  // travel of 4 and side 1, the socket lies at -2 and the bar starts at 2, with its way towards
  // the socket. Slope and travel must be final by now.
  if (!isCentred) piece.at = Snapped(piece.OnTrack(side * end), 0.25f);
  piece.start = spans && dice.Chance(0.3f) ? 0 : side * end;
  piece.way = -side;
  if (piece.IsTimed()) piece.start = 0;
  return piece;
}

// Wide sockets get slopes below the 20 degrees at which OnTrack stops spanning the field.
float AnyRailSlope(const Socket& socket, Dice& dice) {
  const float side = dice.Sign();
  return side * (socket.isWide ? dice.Pick({10, 15}) : dice.Pick({20, 30, 45, 60}));
}

// Besides level and upright, it may start against the socket's slope, at 45 for -45, so that it
// has to be turned.
Piece Rotator(const Socket& socket, Dice& dice) {
  const float length = std::min(socket.length, 4.f);
  return {Kind::rotator, socket.at, dice.Pick({0, 0, 90, Snapped(-socket.angle, 15)}), length};
}

Piece Spinner(const Socket& socket, Dice& dice) {
  Piece piece{Kind::spinner, socket.at, 0, socket.length};
  piece.way = dice.Sign();
  piece.isCross = dice.Chance(0.3f);
  return piece;
}

Piece Rope(const Socket& socket, Dice& dice) {
  const float x = socket.isWide ? dice.Pick({2, 3, 3.5f})
                                : std::max(socket.length / 2, 1.5f) + dice.Pick({0, 0.25f});
  const float high = socket.angle == 0 ? dice.Sign() : socket.angle < 0 ? -1.f : 1.f;
  const std::vector<std::vector<Vec2>> patterns = {
      {{-x, -1}, {x, -1}, {-x, 1}, {x, 1}},
      {{-x, 1}, {x, 1}, {-x, -1}, {x, -1}},
      {{high * x, 1}, {high * x, -1}, {-high * x, -1}, {-high * x, 1}},
      {{high * x, -1}, {-high * x, -1}, {high * x, 1}},
      {{-x, 0}, {x, 0}, {0, 1.25f}, {0, -1.25f}},
      {{-x, 1}, {x, 1}, {0, -1}, {-x, -1}, {x, -1}},
      {{0, 1}, {0, -1}, {-x, 1}, {x, 1}, {-x, -1}, {x, -1}},
  };
  Piece rope{Kind::rope, socket.at};
  // The last two patterns have three holes in a row, x apart, and are left out when x is under 2.
  // A socket 2.5 long gives x = 1.5 or 1.75 and so draws from the first five. Patterns that need
  // width must stay at the end of the list.
  for (const Vec2 hole : patterns[dice.Below(patterns.size() - (x < 2 ? 2 : 0))]) {
    rope.holes.push_back(socket.at + hole);
  }
  return rope;
}

std::vector<Piece> Plank(const Socket& socket, Dice& dice) {
  const float x = dice.Pick({1.25f, 1.5f, 1.75f});
  const float high = SlopeFor(socket, dice) < 0 ? -x : x;
  const Vec2 top = socket.at + Vec2(0, 0.75f);
  Piece plank{Kind::plank, socket.at};
  // Styles 2 and 3 are the same ramp, and 4 and 5 the same trapdoor but for the peg, so each of
  // these comes up twice as often as style 0 or 1.
  const int style = dice.Below(6);
  // From the upper left hole, the lower ones are 1.5 down and either 3 or 1.5 across, which makes
  // ramps of about 27 and 45 degrees.
  if (style == 0) {
    // Two holes beneath give a gentle and a steep ramp either way.
    plank.holes = {top - Vec2(2.25f, 0), top + Vec2(2.25f, 0), top - Vec2(0.75f, 1.5f),
                   top - Vec2(-0.75f, 1.5f)};
  } else if (style == 1) {
    // Either screw, moved to the hole beneath, catches the plank as a ramp.
    plank.holes = {top - Vec2(x, 0), top + Vec2(x, 0), top - Vec2(0, dice.Pick({1.5f, 1.75f}))};
  } else if (style < 4) {
    // A ramp, until it is let down.
    plank.holes = {top + Vec2(high, 0), top - Vec2(high, 1.5f), top - Vec2(high, -0.25f)};
  } else {
    // A trapdoor, which may come to rest on a peg.
    plank.holes = {top + Vec2(high, 0), top - Vec2(high, 0), top + Vec2(high * (1 + 1.5f / x), 0)};
    if (style == 5) return {plank, Peg(top - Vec2(high * 0.4f, 2), 0.3f)};
  }
  return {plank};
}

/// It starts at the socket's upper end, or above the middle of a switch.
Piece Chalk(const Socket& socket, Dice& dice) {
  const float angle = SlopeFor(socket, dice);
  const Vec2 uphill = Heading(angle) * (angle < 0 ? -1.f : 1.f);
  Piece chalk{Kind::chalk, Snapped(socket.at + uphill * dice.Pick({1.5f, 2}), 0.25f)};
  // The limit is itself a multiple of 0.25, so clamping after the snap keeps the chalk on the
  // grid.
  chalk.at.x = std::clamp(chalk.at.x, -4.75f, 4.75f);
  chalk.length = dice.Pick({4, 5, 6});
  chalk.button = dice.Chance(0.5f) ? Vec2(-1, 1.1f)
                 : angle < 0       ? Vec2(-1, -1.1f)
                                   : Vec2(1.4f, -0.6f);
  return chalk;
}

}  // namespace

std::vector<Piece> AnyMotif(Mechanic mechanic, const Socket& socket, Dice& dice) {
  switch (mechanic) {
    case Mechanic::freeDrag: return {FreePiece(socket, dice)};
    case Mechanic::horizontalSlider: return {OnTrack(Kind::horizontalSlider, 0, socket, dice)};
    case Mechanic::verticalSlider: return {OnTrack(Kind::verticalSlider, 90, socket, dice)};
    case Mechanic::rail: return {OnTrack(Kind::rail, AnyRailSlope(socket, dice), socket, dice)};
    case Mechanic::patrol: return {OnTrack(Kind::patrol, 0, socket, dice)};
    case Mechanic::lift: return {OnTrack(Kind::lift, 90, socket, dice)};
    case Mechanic::shuttle:
      return {OnTrack(Kind::shuttle, AnyRailSlope(socket, dice), socket, dice)};
    case Mechanic::rotator: return {Rotator(socket, dice)};
    case Mechanic::spinner: return {Spinner(socket, dice)};
    case Mechanic::rope: return {Rope(socket, dice)};
    case Mechanic::screw: return Plank(socket, dice);
    case Mechanic::chalk: return {Chalk(socket, dice)};
    case Mechanic::sticky: return {Sticky(socket, dice)};
    case Mechanic::breakable:
      return {{Kind::breakable, socket.at, SlopeFor(socket, dice), std::min(socket.length, 3.f)}};
    // This one concerns where balls come from, not what stands in a socket, so the result is
    // empty.
    case Mechanic::doubleDispenser: break;
  }
  return {};
}

// Any mechanic but breakable gives the sticky curtain. The block is set off along the tube's own
// axis, so it also meets the mouth of a tube that leans.
Piece AnyMotifOver(const Piece& tube, Mechanic mechanic, Dice& dice) {
  if (mechanic == Mechanic::breakable) {
    return {Kind::breakable, Snapped(tube.at + Heading(tube.angle + 90) * 1.85f, 0.05f), tube.angle,
            2};
  }
  // The curtain hangs on the side away from the middle: at -3.75 for a tube at -3. A tube at 0 has
  // no such side, and copysign would always choose the right.
  const float side = tube.at.x == 0 ? dice.Sign() : std::copysign(1.f, tube.at.x);
  return {Kind::stickyBar, tube.at + Vec2(side * 0.75f, dice.Pick({3.7f, 4.7f, 5.7f})), 90, 3};
}

std::vector<Piece> AnyTrim(bool mayBeSticky, Dice& dice) {
  const float y = Snapped(dice.Range(-3.f, 4.5f), 0.5f);
  // The sticky bar is number 6, reached only with seven choices, so new scenery must be numbered
  // before it.
  switch (dice.Below(mayBeSticky ? 7 : 6)) {
    case 0: return {Wedge({-5.25f, y}, 2, 2, 1)};
    case 1: return {Bar({-5, y}, -45, 3)};
    case 2: return {Bumper({-dice.Pick({4, 5}), y})};
    case 3:
      return {Peg({-5.75f, y + 0.75f}, 0.3f), Peg({-5, y}, 0.3f), Peg({-4.25f, y - 0.75f}, 0.3f)};
    case 4: return {Wall(-6, y - 0.5f, y + 2), BarFrom({-6.15f, y - 0.2f}, -35, 2.5f)};
    case 5: return {Block({-dice.Pick({4, 5}), y}, 1.2f, 1.2f, 45)};
    default: return {{Kind::stickyBar, {-dice.Pick({4, 5}), y}, 0, 2.5f}};
  }
}

}  // namespace LevelMaker
