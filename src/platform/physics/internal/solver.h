#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

class Collider;
class ContactTracker;

/// A Box2D world. It holds the solid colliders only; each fixture's user data is its `Collider`.
class Solver final : b2ContactListener, b2ContactFilter {
 public:
  static constexpr int velocityIterations = 8;
  static constexpr int positionIterations = 3;

  explicit Solver(ContactTracker& contacts);

  static Collider& ColliderOf(b2Fixture& fixture);

  b2World& World() { return world; }
  /// The static body, at the origin, of the colliders that have none of their own.
  b2Body& Ground() { return *ground; }

  /// Notes every pair that touches during the step with the tracker.
  void Step(float seconds);

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
  void Note(b2Contact& contact);

  ContactTracker& contacts;
  b2World world;
  b2Body* ground;
};
