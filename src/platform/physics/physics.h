#pragma once

#include <cstdint>
#include <span>

#include "platform/physics/collider.h"

enum class SimulationMode {
  physicsStep,  ///< The world advances in each of the engine's fixed steps.
  manual,       ///< It advances only when `Physics::Step` is called.
};

/// The world of bodies and colliders.
///
/// The overlap queries see every active, enabled collider, triggers included, where its transform
/// is now, in the order of their creation. They allocate nothing. What they return is valid until
/// the next query.
namespace Physics {

inline constexpr std::uint32_t allLayers = ~0u;

std::span<Collider* const> OverlapPoint(Vec2 point, std::uint32_t layerMask = allLayers);
std::span<Collider* const> OverlapCircle(Vec2 center, float radius,
                                         std::uint32_t layerMask = allLayers);
/// Leaves out `collider` itself; a disabled one overlaps nothing.
std::span<Collider* const> OverlapCollider(const Collider& collider,
                                           std::uint32_t layerMask = allLayers);

void SetSimulationMode(SimulationMode mode);

/// Advances the world, moves the transforms, and then reports contacts and triggers.
void Step(float seconds);

/// For the engine: runs the fixed steps that fall in a frame of this length, each between the two
/// calls, and leaves the moving bodies blended for drawing.
void RunFrame(float seconds, void (*beforeStep)(), void (*afterStep)());
/// For the engine: a new scene starts with a new world and on the beat of a step, so that it plays
/// the same whatever came before it.
void Restart();

}  // namespace Physics
