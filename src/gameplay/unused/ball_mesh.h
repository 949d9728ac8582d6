#pragma once

#include <array>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/render/mesh.h"

/// Squeezes a ball's mesh flat against the box that it touches.
class BallMesh final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Moves each vertex that lies inside a box onto its nearest edge; other colliders move none.
  void Warp(const Collider& collider);
  void ResetMesh();

  /// The start and the end of each edge in the world, clockwise from the top left.
  static std::array<Vec2, 8> GetBoxColliderEdges(const BoxCollider& box);
  static Vec2 GetClosestPointOnLineSegment(Vec2 start, Vec2 end, Vec2 point);

  /// Where the last warp left the vertices, in the world.
  std::vector<Vec3> debugVertices;

 private:
  void OnFrame() override;

  Ref<MeshRenderer> meshRenderer;
  Ref<MeshFilter> meshFilter;
  Mesh originalMesh;

  bool wasTouchingLastFrame = false;
};
