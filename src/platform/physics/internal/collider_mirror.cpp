/*
 * Turns a solid collider into Box2D fixtures, and rebuilds them only when they no longer fit.
 * `Push` compares the collider's revision, layer and place on its body with those the present
 * fixtures were made from; on a difference it releases them, and `Build` makes circles, polygons
 * and edges from the collider's pieces. A revision of 0 marks that nothing is in the solver.
 * Building and releasing both tell the body's mirror that its mass must be set again.
 */
#include "platform/physics/internal/collider_mirror.h"

#include <box2d/box2d.h>

#include "platform/physics/internal/body_mirror.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/solver.h"
#include "platform/scene/project.h"

namespace {

// A slower hit does not bounce, so that a ball settles into a roll. In units a second.
constexpr float slowestBounce = 2;

/// Whether two maps differ by more than the rounding that a moving body's pose brings with it.
bool Differ(const Affine& a, const Affine& b) {
  const float difference =
      glm::distance(a.x, b.x) + glm::distance(a.y, b.y) + glm::distance(a.origin, b.origin);
  // Negated so that a NaN counts as a difference too.
  return !(difference < 0.0002f);
}

/// Filled in by hand: Box2D's own way welds corners by a coarser measure, and aborts on what is
/// left.
b2PolygonShape PolygonOf(std::span<const Vec2> corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (int i = 0; i < polygon.m_count; ++i) {
    const Vec2 along = DirectionOf(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2d(corners[i]);
    // Points outward only if the corners run counter-clockwise: a bottom side along (1, 0) gets
    // the normal (0, -1).
    polygon.m_normals[i].Set(along.y, -along.x);
    polygon.m_centroid += ToBox2d(corners[i] / static_cast<float>(corners.size()));
  }
  return polygon;
}

}  // namespace

bool LayersMeet(const Collider& a, const Collider& b) {
  return (Project::CollidingLayers(a.GetObject().Layer()) >> b.GetObject().Layer()) & 1;
}

void ColliderMirror::Attach(BodyMirror* newBody) {
  if (newBody == body) return;
  // Must come before the change of `body`, so that the old body learns of the loss. It also zeroes
  // the revision, which makes the next `Push` build on the new body.
  Release();
  body = newBody;
}

void ColliderMirror::Push(Solver& solver) {
  if (!source->IsSolid()) {
    Release();
    return;
  }
  const bool sameForm = revision == source->revision && layer == source->GetObject().Layer();
  const std::uint32_t version = source->GetTransform().Version();
  // The cheap test. A collider that rides on a moving body fails it, but passes the comparison of
  // maps below, since its place on the body is the same.
  if (sameForm && transformVersion == version) return;
  transformVersion = version;

  // Without a body the map leads to world space, which suits the solver's ground.
  const Affine map = (body ? body->WorldToBody() : Affine()) * source->ShapeToWorld();
  // `shapeToBody` stays as it was when the fixtures were made, so slow drift adds up until it
  // counts.
  if (sameForm && !Differ(map, shapeToBody)) return;
  Release();
  // Set after `Release`, which zeroes it.
  revision = source->revision;
  layer = source->GetObject().Layer();
  shapeToBody = map;
  Build(body ? body->InSolver() : solver.Ground());
}

void ColliderMirror::Release() {
  if (revision == 0) return;
  revision = 0;
  for (b2Fixture* fixture : fixtures) fixture->GetBody()->DestroyFixture(fixture);
  fixtures.clear();
  if (body) body->ShapesChanged();
}

void ColliderMirror::Build(b2Body& owner) {
  pieces.clear();
  source->AddPieces(pieces, shapeToBody);
  for (const ConvexPiece& piece : pieces) {
    // A rounded point becomes a disc, a rounded segment two discs and a slab. A rounded polygon
    // also needs its sharp core, as the slabs cover only its rim.
    if (piece.radius > 0) AddRounded(owner, piece);
    if (piece.radius == 0 || piece.count > 2) AddSharp(owner, piece);
  }
  if (body) body->ShapesChanged();
}

/// A disc on each corner and a slab on each side: Box2D's polygons are never truly round.
void ColliderMirror::AddRounded(b2Body& owner, const ConvexPiece& piece) {
  b2CircleShape disc;
  disc.m_radius = piece.radius;
  for (const Vec2 corner : piece.Corners()) {
    disc.m_p = ToBox2d(corner);
    AddFixture(owner, disc);
  }
  // Box2D adds a skin of `b2_polygonRadius` around a polygon. The slab is thinner by that much, so
  // that its skin ends level with the discs.
  const float reach = std::max(piece.radius - b2_polygonRadius, weldDistance);
  // A segment has one side; from three corners on, the last is joined to the first.
  const int sides = piece.count > 2 ? piece.count : piece.count - 1;
  for (int i = 0; i < sides; ++i) {
    const Vec2 from = piece.corners[i];
    const Vec2 to = piece.corners[(i + 1) % piece.count];
    const Vec2 along = DirectionOf(to - from);
    const Vec2 left = Vec2(-along.y, along.x) * reach;
    AddFixture(owner, PolygonOf(std::array{from - left, to - left, to + left, from + left}));
  }
}

void ColliderMirror::AddSharp(b2Body& owner, const ConvexPiece& piece) {
  if (piece.count > 2) {
    AddFixture(owner, PolygonOf(piece.Corners()));
    return;
  }
  b2EdgeShape edge;
  edge.SetTwoSided(ToBox2d(piece.corners[0]), ToBox2d(piece.corners[1]));
  AddFixture(owner, edge);
}

void ColliderMirror::AddFixture(b2Body& owner, const b2Shape& shape) {
  // The density stays at its default of 0, because the mass comes from `BodyMirror`.
  // `CreateFixture` copies the shape, so the caller's may live on the stack.
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.friction = std::max(source->Friction(), 0.f);
  definition.restitution = source->Bounciness();
  definition.restitutionThreshold = slowestBounce;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(source);
  fixtures.push_back(owner.CreateFixture(&definition));
}
