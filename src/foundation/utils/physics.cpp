/*
 * Answers distance questions about box colliders, pushes bodies away from a blast and collects
 * overlapping colliders. Both nearest-point queries build the same four world corners and pick the
 * closest candidate, one from the edges and the other from the corners themselves. The overlap
 * query touches its collider's enabled state and puts it back before returning.
 */
#include "foundation/utils/physics.h"

#include <algorithm>

#include "foundation/utils/values.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/project.h"

namespace Utils {
namespace {

using FourPoints = std::array<Vec2, 4>;

/// Bottom left, top left, bottom right, top right.
FourPoints CornersOf(const BoxCollider& collider, float expand) {
  // The growth is added before the transform, so the collider's scale and rotation apply to it
  // too.
  const Vec2 half = (collider.Size() + expand) / 2.f;
  const auto corner = [&](float x, float y) {
    return collider.GetTransform().TransformPoint(collider.Offset() + half * Vec2(x, y));
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, -1), corner(1, 1)};
}

// On a tie the earlier candidate wins.
Vec2 FirstNearest(const FourPoints& candidates, Vec2 point) {
  return std::ranges::min(candidates, {}, [&](Vec2 each) { return glm::distance(each, point); });
}

}  // namespace

Vec2 GetClosestPointOnBounds(const BoxCollider& collider, Vec2 point, float expand) {
  const FourPoints corners = CornersOf(collider, expand);
  const auto onEdge = [&](int from, int to) {
    return GetClosestPointOnLine(point, corners[from], corners[to]);
  };
  // By corner index these are the left, bottom, top and right edges; a change to the order in
  // CornersOf must be carried over here.
  return FirstNearest({onEdge(0, 1), onEdge(0, 2), onEdge(3, 1), onEdge(3, 2)}, point);
}

Vec2 GetClosestCorner(const BoxCollider& collider, Vec2 point, float expand) {
  return FirstNearest(CornersOf(collider, expand), point);
}

void AddExplosionForce(RigidBody& body, float expForce, Vec2 expPosition, float expRadius,
                       Vec2 scale) {
  // The scale bends both the distance and the direction, so a component of 0 ignores that axis.
  const Vec2 offset = (body.Position() - expPosition) * scale;
  // At distance 3 of radius 4 a quarter of the force remains; beyond the radius the floor of 0
  // keeps the push from turning into a pull.
  const float falloff = std::max(0.f, 1 - glm::length(offset) / expRadius);
  body.AddImpulse(DirectionOf(offset) * expForce * falloff);
}

int CheckCollidings(Collider& colliderToCheck, std::span<Ref<Collider>> results,
                    std::string_view layerMaskName, int layerMaskId, bool useTriggers) {
  // The default id of -1 becomes a mask with every bit set.
  const std::uint32_t mask = layerMaskName.empty() ? static_cast<std::uint32_t>(layerMaskId)
                                                   : Project::LayerMask(layerMaskName);
  const bool wasEnabled = colliderToCheck.IsEnabled();
  colliderToCheck.SetEnabled(true);
  int count = 0;
  for (Collider* other : Physics::OverlapCollider(colliderToCheck, mask)) {
    if (count == std::ssize(results)) break;
    // Skipped triggers take up no room in the results.
    if (useTriggers || !other->IsTrigger()) results[count++] = other;
  }
  colliderToCheck.SetEnabled(wasEnabled);
  return count;
}

}  // namespace Utils
