/*
 * Picks a particle's starting position and heading for each kind of emission shape. For a mesh,
 * `Pick` relies on `PointOn`, which chooses a triangle by area and then a point within it.
 */
#include "platform/render/particle_system.h"
#include "platform/render/stroke.h"

namespace {

float AreaOf(const Mesh& mesh, std::size_t first) {
  const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.triangles[first + i]]; };
  return std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
}

Vec2 PointOn(const Mesh& mesh, Random& random) {
  if (mesh.triangles.empty() || !mesh.IsValid()) return Vec2(0);
  float area = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) area += AreaOf(mesh, i);
  // Triangles are subtracted from this random share until it runs out, so larger ones are picked
  // more often. With areas 1 and 3 and a value of 0.5, 2 - 1 leaves 1, and the second is taken.
  area *= random.Value();
  std::size_t first = 0;
  while (first + 3 < mesh.triangles.size() && (area -= AreaOf(mesh, first)) > 0) first += 3;

  const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.triangles[first + i]]; };
  const Vec3 onFarSide = glm::mix(corner(1), corner(2), random.Value());
  // The root evens out the density, since the triangle widens away from corner 0.
  return glm::mix(corner(0), onFarSide, std::sqrt(random.Value()));
}

}  // namespace

void EmissionShape::Describe(Fields& fields) {
  fields("kind", kind)("radius", radius)("angle", angle)("size", size)("mesh", mesh);
}

EmissionShape::Start EmissionShape::Pick(Random& random) const {
  const float spread = kind == Kind::cone || kind == Kind::box ? angle : 180;
  const Vec2 direction = Turned({0, 1}, random.Range(-spread, spread) * radiansPerDegree);
  switch (kind) {
    case Kind::circle: return {direction * (radius * std::sqrt(random.Value())), direction};
    case Kind::cone: return {random.InsideUnitCircle() * radius, direction};
    case Kind::box: return {(Vec2{random.Value(), random.Value()} - 0.5f) * size, direction};
    case Kind::mesh: break;
  }
  const Vec2 position = PointOn(mesh, random);
  // Mesh particles head away from the origin; at the origin itself there is no such direction, so
  // the random one serves.
  return {position, position == Vec2(0) ? direction : DirectionOf(position)};
}
