#pragma once

#include "platform/physics/rigid_body.h"

/// Finds how far a body can be shifted, from where its transform is, before it meets something
/// solid. From what it overlaps already, it can only move away.
class Sweep {
 public:
  struct Hit {
    float fraction = 1;
    /// Into what was hit.
    Vec2 direction{0};
  };

  explicit Sweep(const RigidBody& body);

  /// The part of `way` that is free.
  Vec2 Straight(Vec2 way) const;
  /// The shift that gets nearest to the end of `way` by sliding along what is met.
  Vec2 Sliding(Vec2 way) const;
  /// Whether it can turn between those angles of the world without running into anything new.
  bool CanTurn(float from, float to) const;

 private:
  /// Calls `visit` with each solid collider of the body and each solid one that it can meet.
  template <class Visit>
  void ForEachPair(Visit visit) const;
  Hit FirstHit(Vec2 shift, Vec2 way) const;

  const RigidBody& body;
};
