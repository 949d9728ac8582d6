/*
 * Moves a body's solid colliders through the world in thought, without changing the transform.
 * `ForEachPair` picks the pairs of colliders that can meet, and `FirstHit` keeps the earliest hit
 * among all their convex pieces. `Straight` uses that hit once, while `Sliding` repeats it leg by
 * leg. `CanTurn` instead samples angles along the turn and tests for overlap. The constructor
 * attaches the colliders first, since which of them belong to the body depends on it.
 */
#include "platform/physics/internal/sweep.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/internal/simulation.h"

namespace {

// A body stops this far short, where the solver has nothing to push apart.
constexpr float clearance = 0.02f;
// It may come this much nearer in passing, so that rounding never stops it sliding.
constexpr float graze = 0.005f;
constexpr int maxSlides = 3;
constexpr int maxAdvances = 16;
constexpr float degreesPerLook = 3;

bool IsOn(const ColliderMirror& collider, const RigidBody& body) {
  return collider.Body() && &collider.Body()->Source() == &body;
}

// Covers the box at both ends of the move and all between, grown so that an obstacle within the
// clearance is not skipped.
Rect Swept(const Rect& bounds, Vec2 from, Vec2 to) {
  return Grown({bounds.min + glm::min(from, to), bounds.max + glm::max(from, to)}, clearance);
}

/// Two convex pieces close no faster than along the line between their nearest points, so it is
/// always safe to advance until that line is used up.
Sweep::Hit HitOf(const ConvexPiece& moving, const ConvexPiece& other, Vec2 shift, Vec2 way) {
  // With a gap of 0.52 and a `way` of length 1 straight at the obstacle, the room is 0.5. The
  // first advance goes to fraction 0.5, and the second look finds no room left and stops there.
  Sweep::Hit hit{0};
  for (int i = 0; i < maxAdvances; ++i) {
    const Gap gap = GapBetween(moving, other, shift + way * hit.fraction);
    const float approach = glm::dot(way, gap.direction);
    const float room = gap.distance - clearance;
    // The left side is how much the rest of the way would close the gap. Moving apart or alongside
    // gives zero or less, so it is no hit even for pieces that overlap already. Past this line
    // `approach` is positive, and the advance below ends before fraction 1.
    if (approach * (1 - hit.fraction) <= std::max(room + graze, 0.0001f)) return {};
    hit.direction = gap.direction;
    // The room is negative when the pieces start nearer than the clearance; stopping here keeps
    // the fraction from going backwards.
    if (room < 0.001f) break;
    hit.fraction += room / approach;
  }
  return hit;
}

Sweep::Hit Earlier(const Sweep::Hit& a, const Sweep::Hit& b) {
  return b.fraction < a.fraction ? b : a;
}

Sweep::Hit HitOf(const Collider& moving, const Collider& other, Vec2 shift, Vec2 way) {
  Sweep::Hit first;
  for (const ConvexPiece& piece : moving.Pieces()) {
    const Rect reach = Swept(piece.Bounds(), shift, shift + way);
    for (const ConvexPiece& obstacle : other.Pieces()) {
      if (reach.Overlaps(obstacle.Bounds()))
        first = Earlier(first, HitOf(piece, obstacle, shift, way));
    }
  }
  return first;
}

/// Whether the two would overlap if `pivot`, which carries `moving`, were turned to that angle.
bool OverlapsTurned(const Collider& moving, const Collider& other, const Transform& pivot,
                    float angle) {
  const Vec2 center = pivot.Position();
  // Only the difference is turned: with the pivot at 30 degrees, an angle of 45 turns the pieces
  // by 15 about its position.
  const Affine turn = Affine::From(center, angle - pivot.Rotation(), Vec2(1));
  return std::ranges::any_of(moving.Pieces(), [&](ConvexPiece piece) {
    for (Vec2& corner : piece.corners) corner = turn.Point(corner - center);
    return PiecesTouch({&piece, 1}, other.Pieces(), 0);
  });
}

}  // namespace

Sweep::Sweep(const RigidBody& body) : body(body) { Simulation::Shared().AttachColliders(); }

Vec2 Sweep::Straight(Vec2 way) const { return way * FirstHit(Vec2(0), way).fraction; }

Vec2 Sweep::Sliding(Vec2 way) const {
  Vec2 shift(0);
  Vec2 leg = way;
  // The first leg and up to `maxSlides` slides after it.
  for (int i = 0; i <= maxSlides; ++i) {
    const Hit hit = FirstHit(shift, leg);
    shift += leg * hit.fraction;
    // Exactly 1 is what a `Hit` holds when nothing was met, so no tolerance is needed.
    if (hit.fraction == 1) break;
    // What is left of the whole way loses its part into the obstacle. On a floor with direction
    // (0, -1), a blocked (3, -1) becomes (3, 0).
    const Vec2 left = way - shift;
    leg = left - hit.direction * glm::dot(left, hit.direction);
  }
  return shift;
}

template <class Visit>
void Sweep::ForEachPair(Visit visit) const {
  const std::vector<ColliderMirror>& colliders = Simulation::Shared().Colliders();
  for (const ColliderMirror& own : colliders) {
    if (!IsOn(own, body) || !own.Source().IsSolid()) continue;
    for (const ColliderMirror& other : colliders) {
      if (!IsOn(other, body) && other.Source().IsSolid() &&
          LayersMeet(own.Source(), other.Source())) {
        visit(own.Source(), other.Source());
      }
    }
  }
}

bool Sweep::CanTurn(float from, float to) const {
  // Ten degrees make 4 looks, 2.5 degrees apart. Equal angles make none, and the turn is free. The
  // angles are not wrapped, so 350 to 10 sweeps back through 340 degrees.
  const int looks = static_cast<int>(std::ceil(std::abs(to - from) / degreesPerLook));
  bool isFree = true;
  ForEachPair([&](const Collider& own, const Collider& other) {
    const auto overlapsAt = [&](float angle) {
      return OverlapsTurned(own, other, body.GetTransform(), angle);
    };
    // A pair that overlaps at the start is left out for the whole turn, so a body that is already
    // stuck can still turn.
    if (overlapsAt(from)) return;
    for (int look = 1; isFree && look <= looks; ++look) {
      isFree = !overlapsAt(std::lerp(from, to, static_cast<float>(look) / looks));
    }
  });
  return isFree;
}

Sweep::Hit Sweep::FirstHit(Vec2 shift, Vec2 way) const {
  Hit first;
  ForEachPair([&](const Collider& own, const Collider& other) {
    first = Earlier(first, HitOf(own, other, shift, way));
  });
  return first;
}
