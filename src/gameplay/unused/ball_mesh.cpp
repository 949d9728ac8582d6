/*
 * Dents a ball's mesh where it overlaps a box. Each frame looks for colliders on one layer and
 * warps the mesh against the first, and the frame after contact ends restores it. Warp rebuilds
 * the shape from originalMesh, so that mesh must match the displayed one vertex for vertex.
 */
#include "gameplay/unused/ball_mesh.h"

#include "foundation/utils/values.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace {

// Bit 3 alone, so only colliders on layer 3 are found.
constexpr std::uint32_t obstacleLayerMask = 1 << 3;

Vec2 ClosestOnEdges(const std::array<Vec2, 8>& edges, Vec2 point) {
  Vec2 best = edges[0];
  // The eight points are four pairs of start and end, hence the step of two.
  for (std::size_t i = 0; i < edges.size(); i += 2) {
    const Vec2 closest = BallMesh::GetClosestPointOnLineSegment(edges[i], edges[i + 1], point);
    if (glm::distance(closest, point) < glm::distance(best, point)) best = closest;
  }
  return best;
}

}  // namespace

void BallMesh::Describe(Fields& fields) {
  fields("meshRenderer", meshRenderer)("meshFilter", meshFilter)("originalMesh", originalMesh);
}

void BallMesh::Warp(const Collider& collider) {
  // Without this, dents from earlier frames would add up as the ball moves.
  ResetMesh();
  const Transform& transform = GetTransform();
  const auto* box = dynamic_cast<const BoxCollider*>(&collider);
  debugVertices.clear();
  for (Vec3& vertex : meshFilter->mesh.vertices) {
    // The reference holds only until the next emplace_back, which may move the array.
    Vec3& inWorld = debugVertices.emplace_back(transform.TransformPoint(vertex),
                                               transform.Position().z + vertex.z);
    if (!box || !box->ContainsPoint(inWorld)) continue;
    inWorld = {ClosestOnEdges(GetBoxColliderEdges(*box), inWorld), 0};
    // Puts the vertex at a world z of 0: with the ball at z = 2 it gets -2, and 2 - 2 = 0.
    vertex = {transform.InverseTransformPoint(inWorld), -transform.Position().z};
  }
}

void BallMesh::ResetMesh() { meshFilter->mesh.vertices = originalMesh.vertices; }

std::array<Vec2, 8> BallMesh::GetBoxColliderEdges(const BoxCollider& box) {
  const auto corner = [&](float x, float y) {
    // The signs pick a side at half the size: a width of 4 with x = 1 lands 2 to the right of the
    // offset.
    return box.GetTransform().TransformPoint(box.Offset() + box.Size() * Vec2(x, y) / 2.f);
  };
  const Vec2 topLeft = corner(-1, 1), topRight = corner(1, 1);
  const Vec2 bottomLeft = corner(-1, -1), bottomRight = corner(1, -1);
  return {topLeft, topRight, topRight, bottomRight, bottomRight, bottomLeft, bottomLeft, topLeft};
}

Vec2 BallMesh::GetClosestPointOnLineSegment(Vec2 start, Vec2 end, Vec2 point) {
  return Utils::GetClosestPointOnLine(point, start, end);
}

void BallMesh::OnFrame() {
  const auto touched = Physics::OverlapCircle(GetTransform().Position(),
                                              GetTransform().WorldScale().x, obstacleLayerMask);
  if (!touched.empty()) {
    Warp(*touched.front());
    Log::Info(touched.front()->GetObject().Name());
  } else if (wasTouchingLastFrame) {
    ResetMesh();
  }
  wasTouchingLastFrame = !touched.empty();
}
