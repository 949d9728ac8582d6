/*
 * Turns collider fields into convex pieces in world space, which bounds and point tests read.
 * `Pieces` caches the result and rebuilds it when the shape's revision or the transform's version
 * has changed. On a rebuild the derived class adds its pieces through `AddPieces`. Enabling and
 * disabling enter the collider in the shared simulation and take it out. Any change to a shape
 * field must therefore reach `ShapeChanged`, or the old pieces stay in use.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/internal/polygon_split.h"
#include "platform/physics/internal/simulation.h"
#include "platform/physics/rigid_body.h"

namespace {

Vec2 ScaleOf(const Affine& map) { return {glm::length(map.x), glm::length(map.y)}; }

float LargerScale(const Affine& map) {
  const Vec2 scale = ScaleOf(map);
  return std::max(scale.x, scale.y);
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger)("pointerOnly", pointerOnly)("offset", offset);
  fields("friction", friction)("bounciness", bounciness);
  ShapeChanged();  // Whoever asked may now write to the fields.
}

Ref<RigidBody> Collider::AttachedBody() const {
  return GetObject().GetComponentInParents<RigidBody>();
}

Rect Collider::Bounds() const {
  // Called for its effect: it brings `placed.bounds` up to date.
  Pieces();
  return placed.bounds;
}

bool Collider::ContainsPoint(Vec2 worldPoint) const {
  // A circle of radius zero stands for the point, so the test between pieces serves here too. The
  // bounds are tried first because that is cheaper.
  const ConvexPiece point = ConvexPiece::Circle(worldPoint, 0);
  return Bounds().Contains(worldPoint) && PiecesTouch(Pieces(), {&point, 1});
}

std::span<const ConvexPiece> Collider::Pieces() const {
  const std::uint32_t transformVersion = GetTransform().Version();
  // `revision` starts at 1 and the cached one at 0, so the first call builds. The span returned
  // points into the cache and holds only until the next rebuild.
  if (placed.revision == revision && placed.transformVersion == transformVersion) {
    return placed.pieces;
  }
  placed.revision = revision;
  placed.transformVersion = transformVersion;
  const Affine map = ShapeToWorld();
  placed.pieces.clear();
  AddPieces(placed.pieces, map);
  // A shape without pieces gets an empty rectangle at its own centre instead of one left from
  // before.
  placed.bounds = placed.pieces.empty() ? Rect{map.origin, map.origin} : placed.pieces[0].Bounds();
  for (const ConvexPiece& piece : placed.pieces)
    placed.bounds = Union(placed.bounds, piece.Bounds());
  return placed.pieces;
}

void Collider::OnCreate() {
  static std::uint64_t lastSerial = 0;
  serial = ++lastSerial;
}

void Collider::OnEnable() { Simulation::Shared().Add(*this); }

void Collider::OnDisable() { Simulation::Shared().Remove(*this); }

Affine Collider::ShapeToWorld() const {
  Affine map = GetTransform().LocalToWorld();
  // The offset goes through the whole transform, so it turns and scales with the object.
  map.origin = map.Point(offset);
  return map;
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

void CircleCollider::AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const {
  // With a radius of 0.5 and scales of 2 and 3, the circle's radius is 1.5.
  AddPiece(pieces, std::array{Vec2(0)}, map, radius * LargerScale(map));
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size)("cornerRadius", cornerRadius);
}

void BoxCollider::AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const {
  // The corners stay round under any scale, so the box is measured after scaling.
  const Vec2 half = glm::abs(size) * ScaleOf(map) / 2.f;
  // Unscaled, a size of 4 by 1 with a corner radius of 1 gives a half size of 2 by 0.5, so the
  // radius is cut to 0.5. The core is then 1.5 by 0, a flat line whose rounding makes a capsule.
  const float radius = std::min({std::max(cornerRadius, 0.f) * LargerScale(map), half.x, half.y});
  const Vec2 core = half - radius;
  const std::array corners{-core, Vec2(core.x, -core.y), core, Vec2(-core.x, core.y)};
  // Only the directions of the axes are passed on, since `half` already includes the scale.
  AddPiece(pieces, corners, {DirectionOf(map.x), DirectionOf(map.y), map.origin}, radius);
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("paths", paths);
  // The caller may rewrite the paths, so the parts cut from them are dropped too.
  convexParts.reset();
}

void PolygonCollider::SetPaths(std::vector<Outline> value) {
  paths = std::move(value);
  convexParts.reset();
  ShapeChanged();
}

void PolygonCollider::AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const {
  // The parts are kept in the collider's own space, so moving the object places them again without
  // splitting the paths anew.
  if (!convexParts) {
    convexParts.emplace();
    for (const Outline& path : paths) SplitIntoConvexParts(path, *convexParts);
  }
  for (const Outline& part : *convexParts) AddPiece(pieces, part, map);
}

void EdgeCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", points)("radius", radius);
}

void EdgeCollider::AddPieces(std::vector<ConvexPiece>& pieces, const Affine& map) const {
  // Each piece joins a point to the one before: three points give two pieces, and one or none
  // gives nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    AddPiece(pieces, std::span(points).subspan(i - 1, 2), map, radius * LargerScale(map));
  }
}
