#pragma once

#include <vector>

#include "platform/scene/template.h"

class HingeJoint;
class RigidBody;
class ScrewHole;

/// A plank. Two screws hold it still, on one it swings, and with none it falls.
class ScrewedObstacle final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Whether one of the plank's own holes lies over that one.
  bool IsNotBlockingHole(const ScrewHole& screwHole, float radius) const;
  /// How many screws hold it, from its first frame on.
  int HoldingScrews() const;

  /// The holes that it is screwed to at the start.
  std::vector<Ref<ScrewHole>> connectedScrewHoles;

 private:
  void OnFirstFrame() override;
  void FixTo(const ScrewHole& screwHole);
  void ScrewChanged(std::size_t index, bool hasScrew);

  float holeThreshold = 0.1f;  // Nearer than this, two holes are in line.
  Ref<RigidBody> rb;
  Template<Transform> holeTemplate;

  // One of each for every connected hole, in their order.
  std::vector<Ref<HingeJoint>> joints;
  std::vector<Ref<Transform>> holes;  // The plank's own.
};
