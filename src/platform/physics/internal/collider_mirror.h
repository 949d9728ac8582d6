#pragma once

#include <vector>

#include "platform/physics/collider.h"

class b2Body;
class b2Fixture;
class b2Shape;
class BodyMirror;
class Solver;

/// Whether the project lets the layers of these two meet.
bool LayersMeet(const Collider& a, const Collider& b);

/// Keeps a solid `Collider`'s shapes in the solver, and remakes them when its form, or its place on
/// its body, changes.
class ColliderMirror {
 public:
  explicit ColliderMirror(Collider& source) : source(&source) {}

  Collider& Source() const { return *source; }
  /// Null for one that stands static by itself.
  BodyMirror* Body() const { return body; }
  void Attach(BodyMirror* newBody);

  /// After its body's pose has been pushed.
  void Push(Solver& solver);
  void Release();

 private:
  void Build(b2Body& owner);
  void AddRounded(b2Body& owner, const ConvexPiece& piece);
  void AddSharp(b2Body& owner, const ConvexPiece& piece);
  void AddFixture(b2Body& owner, const b2Shape& shape);

  Collider* source;
  BodyMirror* body = nullptr;
  std::vector<ConvexPiece> pieces;
  std::vector<b2Fixture*> fixtures;

  // What the shapes were made from. No collider's revision is 0.
  std::uint32_t revision = 0;
  std::uint32_t transformVersion = 0;
  int layer = 0;
  Affine shapeToBody;
};
