/*
 * Simulates one dropped ball in steps of 0.02 seconds until it reaches a tube, breaks a block,
 * leaves the field or runs out of steps. Each step gathers the nearby obstacles, pushes the ball
 * out of those that it overlaps, then moves it from impact to impact. A moving obstacle's solid
 * stays where the step began, and its drift is taken off the ball's position instead. Once the
 * ball has run, Fly strikes out the end if another tube was touched.
 */
#include "level_maker/solver/flight.h"

#include <utility>

namespace LevelMaker {
namespace {

constexpr float step = 0.02f;
constexpr float gravity = 20;
constexpr float spinDamping = 0.3f;
constexpr float slowestBounce = 2;
// How deep a ball lies in what it rolls on, and in what it has just hit.
constexpr float restingDepth = 0.005f, impactDepth = 0.015f;
// From the start of a tap to the ball's first step.
constexpr float tapSeconds = 0.035f;
constexpr int mostSlowSteps = 30;

/// A body that the ball may meet in this step.
struct Obstacle {
  int index;
  const Piece* piece;
  const Shape* solid;
  Vec2 velocity{0};
  float spin = 0;  // radians a second

  Vec2 VelocityAt(Vec2 point) const { return velocity + LeftOf(point - piece->at) * spin; }
};

struct Touch {
  float gap;
  Vec2 normal;
};

// The gap is negative when the two overlap, and the normal points from the solid to the ball. An
// empty solid gives a gap of 100, which counts as no contact.
Touch TouchOf(const Shape& solid, Vec2 ball) {
  Touch nearest{100, {0, 1}};
  for (const Capsule& capsule : solid.Capsules()) {
    const Vec2 away = ball - capsule.Nearest(ball);
    const float distance = std::max(glm::length(away), 0.0001f);
    const float gap = distance - capsule.radius - ballRadius;
    if (gap < nearest.gap) nearest = {gap, away / distance};
  }
  return nearest;
}

class Ball {
 public:
  Ball(const World& world, Head head, float time)
      : world(world), color(head.color), time(time + tapSeconds), at(head.x, headHeight - 0.35f) {
    for (int index = 0; index < world.Count(); ++index) {
      // A timed body may be anywhere in its sweep during the flight, so the sweep bounds it. That
      // lets the bounds be worked out once per ball.
      reach[index] =
          (world.Timed()[index] ? SweepOf(*world[index].piece) : world[index].solid).Bounds();
    }
  }

  void Run(Flight& flight) {
    for (int slowSteps = 0; flight.steps < Flight::mostSteps && slowSteps < mostSlowSteps;) {
      // Stored before the step, so path[0] is the start and a finished flight has at least one
      // point, which the makers of moves need when they pick one.
      flight.path[flight.steps++] = at;
      Step();
      flight.touched |= touching;
      flight.end = End();
      if (flight.end != nowhere || std::abs(at.x) > 6.25f || at.y < field.min.y) return;
      // Adds up over the whole flight and is not reset when the ball speeds up. In free fall the
      // first two steps, at speeds 0.4 and 0.8, count already.
      slowSteps += glm::dot(velocity, velocity) < 1;
    }
  }

 private:
  void Step() {
    velocity.y -= gravity * step;
    spin /= 1 + step * spinDamping;
    FindObstacles();
    const PieceSet before = std::exchange(touching, {});
    for (const Obstacle& obstacle : Nearby()) {
      const Touch touch = TouchOf(*obstacle.solid, at);
      if (touch.gap < 0) Collide(obstacle, touch);
    }
    Advance();
    for (const Obstacle& obstacle : Nearby()) {
      if (!obstacle.piece->IsSticky()) continue;
      // Stops the ball on the first step of a contact. While the contact lasts, `before` holds the
      // piece too, so the ball can roll on from rest.
      if (touching[obstacle.index] && !before[obstacle.index]) velocity = Vec2(spin = 0);
    }
    time += step;
  }

  void FindObstacles() {
    // The two speed parts together are at least the speed itself, so the box covers the step at
    // its starting speed: (3, -4) gives 0.4 + 0.14 + 0.1 = 0.64 around the centre.
    const float range = ballRadius + (std::abs(velocity.x) + std::abs(velocity.y)) * step + 0.1f;
    const Rect around{at - range, at + range};
    nearbyCount = 0;
    for (int index = 0; index < world.Count() && nearbyCount < nearby.size(); ++index) {
      if (!reach[index].Overlaps(around)) continue;
      Obstacle& obstacle = nearby[nearbyCount] = {index, world[index].piece, &world[index].solid};
      // The obstacle will point into the slot of movingSolids that has its own number, so its
      // shape lasts until the next search.
      if (world.Timed()[index]) SetInMotion(obstacle, movingSolids[nearbyCount]);
      ++nearbyCount;
    }
  }

  void SetInMotion(Obstacle& obstacle, Shape& solid) const {
    const Piece& piece = *obstacle.piece;
    const Pose pose = PoseAt(piece, time);
    solid = SolidOf(piece, pose);
    obstacle.solid = &solid;
    if (piece.kind == Kind::spinner) {
      // Half a turn per period, to match PoseAt.
      obstacle.spin = piece.way * pi / period;
    } else {
      obstacle.velocity = (PoseAt(piece, time + step).a - pose.a) / step;
    }
  }

  /// Goes on to the end of the step, from one impact to the next.
  void Advance() {
    float gone = 0;
    // What is left of the step after a fourth impact is dropped, which bounds the work for a ball
    // caught in a corner.
    for (int impacts = 0; impacts < 4; ++impacts) {
      const Obstacle* first = nullptr;
      float soonest = step - gone;
      for (const Obstacle& obstacle : Nearby()) {
        const float wait = TimeToImpact(obstacle, gone, soonest);
        if (wait < soonest) soonest = wait, first = &obstacle;
      }
      at += velocity * soonest;
      gone += soonest;
      if (!first) return;
      Collide(*first, TouchOf(*first->solid, at - first->VelocityAt(at) * gone));
    }
  }

  /// `limit` if there is none before it.
  float TimeToImpact(const Obstacle& obstacle, float gone, float limit) const {
    const Vec2 drift = obstacle.VelocityAt(at);
    const Vec2 approach = velocity - drift;
    float wait = 0;
    // Jumps ahead by the time that closes the gap at the present speed, then measures again. With
    // a gap of 0.06 and a closing speed of 5 the first jump is 0.075 / 5 = 0.015 seconds; on a
    // flat side the ball is then 0.015 deep, which counts as the impact. A ball that moves away or
    // alongside has none.
    for (int tries = 0; tries < 6 && wait < limit; ++tries) {
      const Touch touch = TouchOf(*obstacle.solid, at - drift * gone + approach * wait);
      const float closing = -glm::dot(approach, touch.normal);
      if (closing < 0.01f) break;
      if (touch.gap < 0.002f - impactDepth) return wait;
      wait += (touch.gap + impactDepth) / closing;
    }
    return limit;
  }

  void Collide(const Obstacle& obstacle, const Touch& touch) {
    touching.set(obstacle.index);
    // Takes out seven tenths of the depth beyond restingDepth, so 0.015 deep moves the ball by
    // 0.007. The depth that stays keeps the gap below 0, and a resting ball still counts as
    // touching.
    at += touch.normal * std::max(-touch.gap - restingDepth, 0.f) * 0.7f;
    const Vec2 relative = velocity - obstacle.VelocityAt(at - touch.normal * ballRadius);
    const float closing = -glm::dot(relative, touch.normal);
    if (closing <= 0) return;
    const Kind kind = obstacle.piece->kind;
    // At a closing speed of 5 a bumper sends the ball off at 4.25, and anything else at 1.
    const float bounciness = closing < slowestBounce ? 0 : kind == Kind::bumper ? 0.85f : 0.2f;
    const float push = closing * (1 + bounciness);
    const float grip = kind == Kind::tube ? 0 : 0.4f * push;
    const Vec2 tangent = LeftOf(touch.normal);
    // A third of the slip stops a disc from slipping: the rest goes as it spins up.
    const float rub =
        std::clamp((spin * ballRadius - glm::dot(relative, tangent)) / 3, -grip, grip);
    velocity += touch.normal * push + tangent * rub;
    // The rim gains twice what the path loses: a slip of 3 costs 1 of speed and adds 2 at the rim,
    // if the grip allows it.
    spin -= 2 * rub / ballRadius;
  }

  int End() const {
    for (const Obstacle& obstacle : Nearby()) {
      const Piece& piece = *obstacle.piece;
      const bool breaks =
          piece.kind == Kind::breakable && piece.color == color && touching[obstacle.index];
      const bool isCaught = piece.kind == Kind::tube && glm::distance(at, piece.at) < 0.5f;
      if (breaks || isCaught) return obstacle.index;
    }
    return nowhere;
  }

  std::span<const Obstacle> Nearby() const { return {nearby.data(), nearbyCount}; }

  const World& world;
  int color;
  float time;
  Vec2 at;
  Vec2 velocity{0};
  float spin = 15 * radiansPerDegree;
  PieceSet touching;
  std::array<Rect, PieceSet().size()> reach;
  std::array<Obstacle, 5> nearby;
  std::array<Shape, 5> movingSolids;
  std::size_t nearbyCount = 0;
};

}  // namespace

Flight Fly(const World& world, Head head, float time) {
  Flight flight;
  Ball(world, head, time).Run(flight);
  for (int index = 0; index < world.Count(); ++index) {
    const bool glanced = flight.touched[index] && world[index].piece->kind == Kind::tube;
    // This also strikes out a block that was broken after the ball had touched a tube.
    if (glanced && index != flight.end) flight.end = nowhere;
  }
  return flight;
}

}  // namespace LevelMaker
