/*
 * Hangs a plank on one hinge for each connected hole. On the first frame every hole gets a joint
 * and a marker that travels with the plank. After that, OnScrewChanged switches the joint of that
 * hole and the plank is frozen or freed by the number of joints left on. The joints, markers and
 * connected holes share one index, so their order must not change.
 */
#include "gameplay/screws/screwed_obstacle.h"

#include <algorithm>

#include "gameplay/screws/screw_hole.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/fields.h"

namespace {

float DistanceBetween(const Transform& plankHole, const ScrewHole& screwHole) {
  return glm::length(Vec2(plankHole.Position() - screwHole.GetTransform().Position()));
}

}  // namespace

void ScrewedObstacle::Describe(Fields& fields) {
  fields("holeThreshold", holeThreshold)("connectedScrewHoles", connectedScrewHoles);
  fields("rb", rb)("holeTemplate", holeTemplate);
}

bool ScrewedObstacle::IsNotBlockingHole(const ScrewHole& screwHole, float radius) const {
  return std::ranges::any_of(holes, [&](const Ref<Transform>& hole) {
    // The smaller limit wins: a radius of 0.3 with a threshold of 0.1 asks for less than 0.1.
    return DistanceBetween(*hole, screwHole) < std::min(radius, holeThreshold);
  });
}

int ScrewedObstacle::HoldingScrews() const {
  const auto holds = [](const Ref<HingeJoint>& joint) { return joint->IsEnabled(); };
  return static_cast<int>(std::ranges::count_if(joints, holds));
}

void ScrewedObstacle::OnFirstFrame() {
  for (const Ref<ScrewHole>& screwHole : connectedScrewHoles) {
    screwHole->OnScrewChanged.AddListener(
        {this, [this, index = joints.size()](bool hasScrew) { ScrewChanged(index, hasScrew); }});
    FixTo(*screwHole);
  }
}

void ScrewedObstacle::FixTo(const ScrewHole& screwHole) {
  const Vec2 place = screwHole.GetTransform().Position();
  const Ref<HingeJoint> joint = GetObject().AddComponent<HingeJoint>();
  joint->connectedBody = screwHole.Rb();
  joint->autoConnectedAnchor = false;
  joint->anchor = GetTransform().InverseTransformPoint(place);
  joint->connectedAnchor = Vec2(0);
  joints.push_back(joint);
  const Placement marker{.parent = GetObject(), .worldPosition = Vec3(place, 0)};
  holes.push_back(Instantiate(holeTemplate, marker));
}

void ScrewedObstacle::ScrewChanged(std::size_t index, bool hasScrew) {
  // A plank that has swung away is not caught by a screw put back into its old hole.
  const bool inLine = DistanceBetween(*holes[index], *connectedScrewHoles[index]) < holeThreshold;
  joints[index]->SetEnabled(hasScrew && inLine);
  // Must follow the switch above, because HoldingScrews counts the enabled joints.
  rb->SetConstraints(HoldingScrews() < 2 ? Constraints::none : Constraints::freezeAll);
}
