#include "platform/physics/internal/sweep.h"

#include "platform/physics/internal/simulation.h"

namespace {

// A body stops this far short, where the solver has nothing to push apart.
constexpr float clearance = 0.02f;
// It may come this much nearer in passing, so that rounding never stops it sliding.
constexpr float graze = 0.005f;
constexpr int maxSlides = 3;
constexpr int maxAdvances = 16;

bool IsOn(const ColliderMirror& collider, const RigidBody& body) {
  return collider.Body() && &collider.Body()->Source() == &body;
}

Rect Swept(const Rect& bounds, Vec2 from, Vec2 to) {
  return Grown({bounds.min + glm::min(from, to), bounds.max + glm::max(from, to)}, clearance);
}

/// Two convex pieces close no faster than along the line between their nearest points, so it is
/// always safe to advance until that line is used up.
Sweep::Hit HitOf(const ConvexPiece& moving, const ConvexPiece& other, Vec2 shift, Vec2 way) {
  Sweep::Hit hit{0};
  for (int i = 0; i < maxAdvances; ++i) {
    const Gap gap = GapBetween(moving, other, shift + way * hit.fraction);
    const float approach = glm::dot(way, gap.direction);
    const float room = gap.distance - clearance;
    if (approach * (1 - hit.fraction) <= std::max(room + graze, 0.0001f)) return {};
    hit.direction = gap.direction;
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

}  // namespace

Sweep::Sweep(const RigidBody& body) : body(body) { Simulation::Shared().AttachColliders(); }

Vec2 Sweep::Straight(Vec2 way) const { return way * FirstHit(Vec2(0), way).fraction; }

Vec2 Sweep::Sliding(Vec2 way) const {
  Vec2 shift(0);
  Vec2 leg = way;
  for (int i = 0; i <= maxSlides; ++i) {
    const Hit hit = FirstHit(shift, leg);
    shift += leg * hit.fraction;
    if (hit.fraction == 1) break;
    const Vec2 left = way - shift;
    leg = left - hit.direction * glm::dot(left, hit.direction);
  }
  return shift;
}

Sweep::Hit Sweep::FirstHit(Vec2 shift, Vec2 way) const {
  Hit first;
  const std::vector<ColliderMirror>& colliders = Simulation::Shared().Colliders();
  for (const ColliderMirror& own : colliders) {
    if (!IsOn(own, body) || !own.Source().IsSolid()) continue;
    for (const ColliderMirror& other : colliders) {
      if (!IsOn(other, body) && other.Source().IsSolid() &&
          LayersMeet(own.Source(), other.Source())) {
        first = Earlier(first, HitOf(own.Source(), other.Source(), shift, way));
      }
    }
  }
  return first;
}
