/*
 * Answers overlap queries and turns frames of any length into fixed steps. The queries share one
 * filter, which tests layer, then bounding box, then exact shape, and one result buffer.
 * `RunFrame` restores the true poses, runs the steps that are due and carries the leftover time to
 * the next frame. It then uses that leftover as the fraction at which the bodies are drawn.
 */
#include "platform/physics/physics.h"

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/physics/internal/simulation.h"

namespace {

// After a stall, the world falls behind the clock rather than stall the next frame as well.
constexpr double longestCatchUp = 10 * Clock::physicsStep;

struct State {
  SimulationMode mode = SimulationMode::physicsStep;
  double unsimulatedSeconds = 0;
  std::vector<Collider*> found;
};

template <class Test>
std::span<Collider* const> Find(std::uint32_t layerMask, const Rect& area, Test test) {
  std::vector<Collider*>& found = Immortal<State>().found;
  const auto& colliders = Simulation::Shared().Colliders();
  found.clear();
  // Room for as many results as the list of colliders can hold, so the buffer grows only after
  // that list has grown.
  found.reserve(colliders.capacity());
  for (const ColliderMirror& mirror : colliders) {
    Collider& collider = mirror.Source();
    // Layer 3 is seen when bit 3 of the mask is set, as in a mask of 8.
    const bool onLayer = (layerMask >> collider.GetObject().Layer()) & 1;
    if (onLayer && collider.Bounds().Overlaps(area) && test(collider)) found.push_back(&collider);
  }
  return found;
}

}  // namespace

namespace Physics {

std::span<Collider* const> OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  // The area is a box without size. Unlike the other two queries, this one also finds pointer-only
  // colliders.
  return Find(layerMask, {point, point},
              [&](const Collider& other) { return other.ContainsPoint(point); });
}

std::span<Collider* const> OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask) {
  const ConvexPiece circle = ConvexPiece::Circle(center, radius);
  return Find(layerMask, circle.Bounds(), [&](const Collider& other) {
    return !other.IsPointerOnly() && PiecesTouch({&circle, 1}, other.Pieces());
  });
}

std::span<Collider* const> OverlapCollider(const Collider& collider, std::uint32_t layerMask) {
  if (!collider.IsActiveAndEnabled()) return {};
  return Find(layerMask, collider.Bounds(), [&](const Collider& other) {
    return &other != &collider && !other.IsPointerOnly() &&
           PiecesTouch(collider.Pieces(), other.Pieces());
  });
}

void SetSimulationMode(SimulationMode mode) { Immortal<State>().mode = mode; }

void Step(float seconds) {
  // Written this way round so that NaN is refused along with zero and negative times.
  if (!(seconds > 0)) return;
  // The solver takes its poses from the transforms, and a blended one would pass for a place that
  // the game has chosen.
  Simulation::Shared().RestorePoses();
  Simulation::Shared().Step(seconds);
}

void RunFrame(float seconds, void (*beforeStep)(), void (*afterStep)()) {
  State& state = Immortal<State>();
  Simulation& simulation = Simulation::Shared();
  simulation.RestorePoses();
  // A frame as long as 25 steps runs ten at most, and the rest of its time is dropped.
  state.unsimulatedSeconds = std::min(state.unsimulatedSeconds + seconds, longestCatchUp);
  while (state.unsimulatedSeconds >= Clock::physicsStep) {
    state.unsimulatedSeconds -= Clock::physicsStep;
    simulation.BeginStep();
    beforeStep();
    // In manual mode the time is still used up and both calls are still made; only the world
    // stands still.
    if (state.mode == SimulationMode::physicsStep) simulation.Step(Clock::physicsStep);
    afterStep();
  }
  if (state.mode == SimulationMode::physicsStep) {
    // Less than one step is left, so the fraction is below 1: a quarter of a step shows the bodies
    // a quarter of the way from the previous pose to the latest.
    simulation.BlendPoses(static_cast<float>(state.unsimulatedSeconds / Clock::physicsStep));
  }
}

// The simulation mode is kept.
void Restart() {
  Immortal<State>().unsimulatedSeconds = 0;
  Simulation::Shared().Restart();
}

}  // namespace Physics
