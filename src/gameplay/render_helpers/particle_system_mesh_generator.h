#pragma once

#include <vector>

#include "platform/render/particle_system.h"

/// Gives a particle system an emission mesh made of stored vertices and triangles.
class ParticleSystemMeshGenerator final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Throws `std::invalid_argument`, changing nothing, for triangles that name no vertex.
  void UpdateMesh(std::vector<Vec3> newVertices, std::vector<int> newTriangles);

  Transform& targetTransform() const { return PS->GetTransform(); }
  const std::vector<Vec3>& vertices() const { return PS->shape.mesh.vertices; }
  const std::vector<int>& triangles() const { return PS->shape.mesh.triangles; }

 private:
  void OnReset() override { PS = GetComponent<ParticleSystem>(); }
  void OnCreate() override { UpdateMesh(generatedVertices, generatedTriangles); }

  Ref<ParticleSystem> PS;
  std::vector<Vec3> generatedVertices;
  std::vector<int> generatedTriangles;  // Three indices each.
};
