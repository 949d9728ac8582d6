/*
 * Turns a piece's plain numbers into poses and into shapes built of capsules. A pose comes from
 * StartPose, from PoseAt for a body that moves by itself, or from BarPose at a given middle and
 * angle. SolidOf then makes the body that stops a ball, while OutlineOf and SweepOf give the room
 * that the piece takes when drawn and when moving. The builders at the top work in the piece's own
 * frame and place their points through it. Nothing is kept between calls.
 */
#include "level_maker/model/piece.h"

namespace LevelMaker {
namespace {

constexpr float lineRadius = 0.15f;
constexpr float trackRadius = 0.4f;

/// Places points given in the piece's own frame.
auto FrameOf(const Piece& piece, Vec2 middle) {
  // Holds the middle and the heading by value, so the returned function does not depend on the
  // piece living on. x runs along the piece and y to its left.
  return [middle, along = Heading(piece.angle)](float x, float y) {
    return middle + along * x + LeftOf(along) * y;
  };
}

// The line runs `corner` inside the edges, so that its rounded outside ends exactly at the length
// and height. A breakable, 0.8 high with corners of 0.12, gets lines at y = -0.28 and 0.28, which
// reach -0.4 and 0.4. The inside stays empty.
Shape Box(const Piece& piece, float height, float corner) {
  const auto place = FrameOf(piece, piece.at);
  const float x = piece.length / 2 - corner, y = height / 2 - corner;
  Shape shape;
  shape.AddLine({place(-x, -y), place(x, -y), place(x, y), place(-x, y), place(-x, -y)}, corner);
  return shape;
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
  Shape shape;
  shape.AddLine({a, b, c, a}, 0.01f);
  return shape;
}

// The middle is passed in because a free wedge is dragged away from `at`. The right angle sits at
// (-x, -y), and a way of -1 flips the sign of x, which turns the wedge round without touching its
// angle.
Shape Wedge(const Piece& piece, Vec2 middle) {
  const auto place = FrameOf(piece, middle);
  const float x = 0.49f * piece.length * piece.way, y = 0.49f * piece.height;
  return Triangle(place(-x, -y), place(x, -y), place(-x, y));
}

Shape Roof(const Piece& piece) {
  const auto place = FrameOf(piece, piece.at);
  const float half = piece.length / 2;
  return Triangle(place(-half, -0.47f * half), place(half, -0.47f * half), place(0, half / 2));
}

Shape Tube(const Piece& piece) {
  const auto place = FrameOf(piece, piece.at);
  Shape shape;
  shape.AddLine({place(-1.03f, 1.1f), place(-0.68f, 0.53f), place(-0.68f, -0.7f), place(0, -1.13f),
                 place(0.68f, -0.7f), place(0.68f, 0.53f), place(1.03f, 1.1f)},
                0.075f);
  return shape;
}

Shape Plank(const Pose& pose) {
  Shape shape;
  const Vec2 overhang = DirectionOf(pose.b - pose.a) * 0.1f;
  if (!pose.isAbsent) shape.Add({pose.a - overhang, pose.b + overhang, plankRadius});
  for (const Vec2 screw : pose.screws) shape.Add({screw, screw, screwRadius});
  return shape;
}

Shape Bars(const Piece& piece, const Pose& pose) {
  Shape shape({pose.a, pose.b, barRadius});
  if (piece.isCross) {
    // As long as the bar's own middle line, but centred on `at`: the cross fits a pose whose
    // middle stays there, as it does when a rotator turns.
    const Vec2 arm = LeftOf(pose.b - pose.a) / 2.f;
    shape.Add({piece.at - arm, piece.at + arm, barRadius});
  }
  return shape;
}

Shape Board(const Piece& plank) {
  constexpr float corner = 0.6f;
  const Rect board = BoardOf(plank);
  const Vec2 low = board.min + corner, high = board.max - corner;
  Shape shape;
  // Runs round the four sides and ends with a diagonal from low to high, five capsules in all.
  shape.AddLine({low, {high.x, low.y}, high, {low.x, high.y}, low, high}, corner);
  return shape;
}

}  // namespace

std::optional<Mechanic> Piece::GetMechanic() const {
  switch (kind) {
    // A level one leads no ball anywhere: it is only a trap.
    case Kind::stickyBar: return angle == 0 ? std::nullopt : std::optional(Mechanic::sticky);
    case Kind::freeStickyBar: return Mechanic::sticky;
    case Kind::breakable: return Mechanic::breakable;
    case Kind::freeBar:
    case Kind::freeWedge: return Mechanic::freeDrag;
    case Kind::horizontalSlider: return Mechanic::horizontalSlider;
    case Kind::verticalSlider: return Mechanic::verticalSlider;
    case Kind::rail: return Mechanic::rail;
    case Kind::rotator: return Mechanic::rotator;
    case Kind::rope: return Mechanic::rope;
    case Kind::plank: return Mechanic::screw;
    case Kind::chalk: return Mechanic::chalk;
    case Kind::patrol: return Mechanic::patrol;
    case Kind::lift: return Mechanic::lift;
    case Kind::shuttle: return Mechanic::shuttle;
    case Kind::spinner: return Mechanic::spinner;
    default: return std::nullopt;
  }
}

bool Piece::IsManual() const {
  return IsFree() || (GetMechanic() && LevelMaker::IsManual(*GetMechanic()));
}
bool Piece::IsTimed() const { return GetMechanic() && LevelMaker::IsTimed(*GetMechanic()); }

Piece Mirrored(Piece piece) {
  piece.at = Mirrored(piece.at);
  piece.angle = -piece.angle;
  piece.button = Mirrored(piece.button);
  for (Vec2& hole : piece.holes) hole = Mirrored(hole);
  // A vertical track keeps its direction in the mirror, so start and way keep their signs.
  // Elsewhere the negated slope points the opposite way along the track: at slope 30 the point 1
  // along lies at (0.87, 0.5), and its image (-0.87, 0.5) is -1 along slope -30. The way of a
  // wedge or a spinner with slope 0 is turned here too.
  if (piece.slope == 90) return piece;
  piece.slope = -piece.slope;
  piece.start = -piece.start;
  piece.way = -piece.way;
  return piece;
}

Pose BarPose(const Piece& piece, Vec2 middle, float angle) {
  // The ends stop barRadius short of the tips, because the round caps add it back: a length of 3
  // puts them 1.275 from the middle.
  const Vec2 half = Heading(angle) * (piece.length / 2 - barRadius);
  return {middle - half, middle + half};
}

Pose StartPose(const Piece& piece) {
  if (piece.kind == Kind::chalk) return {.a = piece.at, .b = piece.at, .isAbsent = true};
  // Without holes the bar sits at `start` on its track, which is `at` itself when start is 0. A
  // piece with holes needs at least two.
  if (piece.holes.empty()) return BarPose(piece, piece.OnTrack(piece.start), piece.angle);
  return {piece.holes[0], piece.holes[1], {piece.holes[0], piece.holes[1]}};
}

Pose PoseAt(const Piece& piece, float time) {
  const float rounds = piece.way * time / period;
  // Half a turn per period is enough, as a bar turned by 180 degrees covers the same ground.
  if (piece.kind == Kind::spinner) return BarPose(piece, piece.at, piece.angle + 180 * rounds);
  // There and back is 2 * travel and takes one period. The remainder folds the distance into
  // -travel to travel, and its absolute value is the distance from the low end. With travel 2,
  // start 0 and way 1, the place is 0 at first, 1 after one second, 0 after two and -1 after
  // three. Travel must be above 0, or the remainder is not a number.
  const float fromLowEnd = piece.start + piece.travel / 2 + 2 * piece.travel * rounds;
  const float place = std::abs(std::remainder(fromLowEnd, 2 * piece.travel)) - piece.travel / 2;
  return BarPose(piece, piece.OnTrack(place), piece.angle);
}

Shape SolidOf(const Piece& piece, const Pose& pose) {
  // Comes before the test for absence, because the screws of a fallen plank stay in the board and
  // still stop balls.
  if (piece.kind == Kind::plank) return Plank(pose);
  if (pose.isAbsent) return {};
  switch (piece.kind) {
    case Kind::tube: return Tube(piece);
    case Kind::peg: return Capsule{piece.at, piece.at, piece.length / 2};
    case Kind::bumper: return Capsule{piece.at, piece.at, 0.68f};
    case Kind::block: return Box(piece, piece.height, 0.2f);
    case Kind::breakable: return Box(piece, 0.8f, 0.12f);
    case Kind::wedge:
    case Kind::freeWedge: return Wedge(piece, pose.Middle());
    case Kind::roof: return Roof(piece);
    case Kind::rope:
    case Kind::chalk: return Capsule{pose.a, pose.b, lineRadius};
    default: return Bars(piece, pose);
  }
}

Shape OutlineOf(const Piece& piece) {
  if (piece.kind == Kind::plank) return Board(piece);
  if (piece.kind == Kind::rotator) return Capsule{piece.at, piece.at, piece.length / 2 + 0.25f};
  if (piece.kind == Kind::spinner) return Capsule{piece.at, piece.at, piece.length / 2};
  // A chalk starts absent and adds nothing here; its outline comes from the two capsules further
  // down.
  Shape shape = SolidOf(piece, StartPose(piece));
  if (piece.HasTrack()) {
    shape.Add({piece.OnTrack(-piece.travel / 2), piece.OnTrack(piece.travel / 2), trackRadius});
  }
  for (const Vec2 hole : piece.holes) shape.Add({hole, hole, 0.5f});
  if (piece.kind == Kind::chalk) {
    shape.Add({piece.at, piece.at + Vec2(0.6f, 0.9f), 0.5f});
    shape.Add({piece.at + piece.button, piece.at + piece.button, 0.6f});
  }
  return shape;
}

Shape SweepOf(const Piece& piece) {
  Shape shape;
  if (piece.HasTrack()) {
    const Pose low = BarPose(piece, piece.OnTrack(-piece.travel / 2), piece.angle);
    const Pose high = BarPose(piece, piece.OnTrack(piece.travel / 2), piece.angle);
    // The bar's lowest and highest places are opposite sides of a parallelogram. This draws its
    // four sides and one diagonal, and the next line adds the other.
    shape.AddLine({low.a, low.b, high.b, high.a, low.a, high.b}, barRadius);
    shape.Add({low.b, high.a, barRadius});
  } else if (piece.kind == Kind::rope) {
    for (const Vec2 hole : piece.holes) shape.Add({piece.at, hole, 0.4f});
  } else if (piece.kind == Kind::spinner) {
    shape = OutlineOf(piece);
  }
  return shape;
}

Rect BoardOf(const Piece& plank) {
  constexpr float rim = 0.8f;
  Shape holes;
  for (const Vec2 hole : plank.holes) holes.Add({hole, hole, rim});
  return holes.Bounds();
}

}  // namespace LevelMaker
