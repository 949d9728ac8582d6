/*
 * Proposes random moves for a piece, tests whether a straight drag can make them and works out
 * where a badly aimed one ends. AnyMove picks a maker by the kind of piece; the maker lets the
 * dice choose a target and returns empty if that is too close, blocked or otherwise ruled out.
 * HasClearWay is a separate test of the way between the two poses. The world is read here and
 * never changed.
 */
#include "level_maker/solver/moves.h"

namespace LevelMaker {
namespace {

constexpr float grid = 0.5f;

/// Whether `shape` keeps `gap` away from every body but that of `index`.
bool IsClear(const World& world, int index, const Shape& shape, float gap) {
  for (int other = 0; other < world.Count(); ++other) {
    if (other == index) continue;
    const World::Body& body = world[other];
    // A body that moves by itself blocks its whole sweep, since it passes through all of it within
    // a period.
    if (world.Timed()[other] ? shape.IsNear(SweepOf(*body.piece), gap)
                             : shape.IsNear(body.solid, gap)) {
      return false;
    }
  }
  return true;
}

Vec2 PointOn(const Flight& flight, Dice& dice) { return flight.path[dice.Below(flight.steps)]; }

std::optional<Pose> Dragged(const World& world, int index, const Flight& flight, Dice& dice) {
  const auto& [piece, pose, solid] = world[index];
  Vec2 place = PointOn(flight, dice);
  place += dice.InsideUnitCircle() * 1.2f;
  // Or merely out of the way.
  if (flight.touched[index] && dice.Chance(0.3f)) {
    place = pose.Middle() + dice.InsideUnitCircle() * 4.f;
  }
  // Snaps the middle to the grid, not an end, and carries both ends along.
  const Pose to = pose.MovedBy(Snapped(place, grid) - pose.Middle());
  const Shape shape = SolidOf(*piece, to);
  // The top limit of 5.5 is stricter than the field's own 6.2, so it needs a test besides
  // IsInField.
  if (glm::distance(to.a, pose.a) < 1.4f || shape.Bounds().max.y > 5.5f) return std::nullopt;
  if (!shape.IsInField() || !IsClear(world, index, shape, 0.2f)) return std::nullopt;
  return to;
}

std::optional<Pose> Slid(const World& world, int index, Dice& dice) {
  const auto& [piece, pose, solid] = world[index];
  const float end = piece->travel / 2;
  // The range runs 0.7 past both ends, so the clamp makes the ends come up more often: with a
  // travel of 3, a draw of 1.25 or more becomes 1.5. Clamping comes after snapping because an end
  // need not lie on the grid.
  const float place = std::clamp(Snapped(dice.Range(-end - 0.7f, end + 0.7f), grid), -end, end);
  const Pose to = BarPose(*piece, piece->OnTrack(place), piece->angle);
  if (glm::distance(to.a, pose.a) < 0.9f) return std::nullopt;
  if (!IsClear(world, index, SolidOf(*piece, to), 0.1f)) return std::nullopt;
  return to;
}

std::optional<Pose> Turned(const World& world, int index, Dice& dice) {
  const Piece& piece = *world[index].piece;
  const float angle = dice.Pick({-60, -45, -45, -30, -30, -15, 15, 30, 30, 45, 45, 60, 90});
  const Pose to = BarPose(piece, piece.at, angle);
  // The full circle must be clear, not just the new pose, because the bar passes through it while
  // it turns.
  const Capsule ring{piece.at, piece.at, piece.length / 2};
  if (to == world[index].pose || !IsClear(world, index, ring, 0.1f)) return std::nullopt;
  return to;
}

std::optional<Pose> Restrung(const World& world, int index, Dice& dice) {
  const Vec2 hole = dice.AnyOf(world[index].piece->holes);
  for (int other = 0; other < world.Count(); ++other) {
    const Pose& pose = world[other].pose;
    // The rope itself is not skipped, so a hole that already holds one of its own ends is refused
    // too. An exact comparison works because the ends are copied from holes.
    if (world[other].piece->kind == Kind::rope && (pose.a == hole || pose.b == hole)) return {};
  }
  Pose to = world[index].pose;
  (dice.Chance(0.5f) ? to.a : to.b) = hole;
  return to;
}

std::optional<Pose> Drawn(const World& world, int index, const Flight& flight, Dice& dice) {
  const auto& [piece, pose, solid] = world[index];
  if (!pose.isAbsent) return std::nullopt;
  const Vec2 aim = DirectionOf(PointOn(flight, dice) - piece->at);
  // Snapping can lengthen the stroke by up to 0.18, and the share of at most 0.85 leaves room for
  // that: a length of 3 gives at most 2.55 + 0.18 = 2.73.
  const Vec2 end = Snapped(piece->at + aim * piece->length * dice.Range(0.5f, 0.85f), 0.25f);
  const Pose to{piece->at, end};
  const Shape stroke = SolidOf(*piece, to);
  if (!stroke.IsInField() || !IsClear(world, index, stroke, 0.1f)) return std::nullopt;
  return to;
}

/// The plank swings about one screw until it hangs, or lies on the other screw or on a peg.
std::optional<Pose> Swung(const World& world, int index, Vec2 pivot, Vec2 tip, Vec2 screw) {
  const float length = glm::distance(pivot, tip);
  // Angles are taken as if the tip were on the right, and `side` mirrors the result, so that a
  // falling slope swings either side down to -90. A tip 2 to the left of the pivot starts at slope
  // 0 and is at (-1.73, -1) from it when the slope is -30.
  const float side = tip.x > pivot.x ? 1 : -1;
  Pose to{pivot, tip, {pivot, screw}};
  for (float slope = AngleOf({std::abs(tip.x - pivot.x), tip.y - pivot.y}); slope >= -90; --slope) {
    const Vec2 end = pivot + Heading(slope) * Vec2(side, 1) * length;
    const Shape plank({pivot, end, plankRadius});
    if (plank.IsNear(Capsule{screw, screw, screwRadius}, 0)) break;
    for (int other = 0; other < world.Count(); ++other) {
      const bool isPeg = world[other].piece->kind == Kind::peg;
      // A peg may be touched and holds the plank up, while any other body within 0.15 rules out
      // the whole move.
      if (other == index || !plank.IsNear(world[other].solid, isPeg ? 0 : 0.15f)) continue;
      return isPeg ? std::optional(to) : std::nullopt;
    }
    // Set after the tests, so `to` holds the last free position when the plank meets the screw or
    // a peg.
    to.b = end;
  }
  return to;
}

std::optional<Pose> Unscrewed(const World& world, int index, Dice& dice) {
  const auto& [piece, pose, solid] = world[index];
  const std::vector<Vec2>& holes = piece->holes;
  // The first move keeps one of the two screws as the pivot and puts the other in a spare hole, so
  // the plank needs at least three holes.
  if (pose == StartPose(*piece)) {
    const int kept = dice.Below(2);
    return Swung(world, index, holes[kept], holes[1 - kept],
                 holes[2 + dice.Below(holes.size() - 2)]);
  }
  if (pose.isAbsent) return std::nullopt;
  // The last screw goes where the first one was, and the plank falls.
  const Vec2 vacated = holes[pose.a == holes[0] ? 1 : 0];
  // Being absent, the plank is refused by the test above on the next call, so it has two moves at
  // most.
  return Pose{pose.a, pose.b, {vacated, pose.screws[1]}, true};
}

std::optional<Pose> AnyPose(const World& world, int index, const Flight& flight, Dice& dice) {
  const Piece& piece = *world[index].piece;
  if (piece.IsFree()) return Dragged(world, index, flight, dice);
  if (piece.HasTrack()) return Slid(world, index, dice);
  switch (piece.kind) {
    case Kind::rotator: return Turned(world, index, dice);
    case Kind::rope: return Restrung(world, index, dice);
    case Kind::chalk: return Drawn(world, index, flight, dice);
    // Kinds not named above would land here as well as planks, and Unscrewed reads the holes, so
    // the index must be that of a piece that the player moves.
    default: return Unscrewed(world, index, dice);
  }
}

bool TipHasClearWay(const World& world, const Move& move) {
  const bool isFirst = move.from.a != move.to.a;
  const Shape way({isFirst ? move.from.a : move.from.b, isFirst ? move.to.a : move.to.b, 0.5f});
  const auto isInWay = [&](Vec2 tip) { return way.IsNear(Capsule{tip, tip, 0.36f}, 0); };
  for (int other = 0; other < world.Count(); ++other) {
    // The rope's own resting tip blocks the way. Other ropes block it with their tips alone, so a
    // tip may be drawn across a strung rope.
    const auto& [piece, pose, solid] = world[other];
    if (other == move.piece) {
      if (isInWay(isFirst ? pose.b : pose.a)) return false;
    } else if (piece->kind == Kind::rope ? isInWay(pose.a) || isInWay(pose.b)
                                         : way.IsNear(solid, 0.05f)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Move> AnyMove(const World& world, int index, const Flight& flight, Dice& dice) {
  const std::optional<Pose> to = AnyPose(world, index, flight, dice);
  if (!to) return std::nullopt;
  return Move{index, world[index].pose, *to};
}

bool HasClearWay(const World& world, const Move& move) {
  const Piece& piece = *world[move.piece].piece;
  if (piece.kind == Kind::rope) return TipHasClearWay(world, move);
  // A rotator's circle, a chalk's stroke and a plank's swing were tested when the pose was made.
  if (!piece.IsFree() && !piece.HasTrack()) return true;
  const Vec2 way = move.to.a - move.from.a;
  // Tests the solid about every 0.3 units: a way of 3 gives a stride of 0.1. The target itself is
  // left out, as the maker has tested it.
  const float stride = 0.3f / glm::length(way);
  for (float part = stride; part < 1; part += stride) {
    if (!IsClear(world, move.piece, SolidOf(piece, move.from.MovedBy(way * part)), 0.05f)) {
      return false;
    }
  }
  return true;
}

Pose Missed(const Piece& piece, const Pose& pose, Vec2 error) {
  // A piece in its start pose was not aimed, and an absent one has no body to misplace.
  if (pose == StartPose(piece) || pose.isAbsent) return pose;
  if (piece.IsFree()) return pose.MovedBy(error);
  if (piece.kind == Kind::chalk) return {pose.a, pose.b + error};
  if (piece.kind == Kind::plank) return {pose.a, pose.b + error * 0.25f, pose.screws};
  if (!piece.HasTrack()) return pose;
  const Vec2 along = Heading(piece.slope);
  // Keeps just the part of the error that lies along the track: on a slope of 0, an error of (0.1,
  // 0.3) shifts the bar by 0.1. The clamp then stops it at the track's ends.
  const float place = glm::dot(pose.Middle() + error - piece.at, along);
  return BarPose(piece, piece.OnTrack(std::clamp(place, -piece.travel / 2, piece.travel / 2)),
                 piece.angle);
}

}  // namespace LevelMaker
