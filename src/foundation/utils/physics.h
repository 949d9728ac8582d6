#pragma once

#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class BoxCollider;
class Collider;
class RigidBody;

/// Bodies and colliders. Points are in the world.
namespace Utils {

/// The nearest point of the box's outline, grown by half of `expand` on every side.
Vec2 GetClosestPointOnBounds(const BoxCollider& collider, Vec2 point, float expand = 0);
Vec2 GetClosestCorner(const BoxCollider& collider, Vec2 point, float expand = 0);

/// An impulse away from `expPosition` that fades to nothing at `expRadius`.
void AddExplosionForce(RigidBody& body, float expForce, Vec2 expPosition, float expRadius,
                       Vec2 scale = Vec2(1));

/// Writes what overlaps the collider, enabled or not, as far as `results` has room, and gives the
/// number written. A layer's name holds over a mask.
int CheckCollidings(Collider& colliderToCheck, std::span<Ref<Collider>> results,
                    std::string_view layerMaskName = "", int layerMaskId = -1,
                    bool useTriggers = true);

}  // namespace Utils
