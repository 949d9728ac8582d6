/*
 * Builds the particle system's shape mesh from lists of vertices and triangles.
 */
#include "gameplay/render_helpers/particle_system_mesh_generator.h"

void ParticleSystemMeshGenerator::Describe(Fields& fields) {
  fields("PS", PS)("generatedVertices", generatedVertices);
  fields("generatedTriangles", generatedTriangles);
}

void ParticleSystemMeshGenerator::UpdateMesh(std::vector<Vec3> newVertices,
                                             std::vector<int> newTriangles) {
  Mesh mesh{.vertices = std::move(newVertices), .triangles = std::move(newTriangles)};
  // Checked before the move below, so a throw leaves the particle system's present mesh in place.
  if (!mesh.IsValid()) throw std::invalid_argument("the triangles do not fit the vertices");
  PS->shape.mesh = std::move(mesh);
}
