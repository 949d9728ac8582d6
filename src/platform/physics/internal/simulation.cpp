/*
 * Keeps a mirror for each enabled body, collider and joint, and carries their state into the
 * solver and back. A step attaches colliders to bodies, pushes everything into the solver,
 * advances it, pulls the results into the components and then reports contacts. The pose calls
 * around it bracket the step: `BeginStep` notes the old poses, `BlendPoses` shows something in
 * between, and `RestorePoses` has to undo that before the next step reads the transforms.
 */
#include "platform/physics/internal/simulation.h"

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/physics/internal/solver.h"
#include "platform/scene/scenes.h"

namespace {

std::uint64_t SerialOf(const ColliderMirror& mirror) { return mirror.Source().Serial(); }

// Does nothing for a source without a mirror. Erasing keeps the order of the rest, which the
// colliders depend on.
template <class Mirror, class Source>
void ReleaseAndErase(std::vector<Mirror>& mirrors, const Source& source) {
  const auto found =
      std::ranges::find(mirrors, &source, [](const Mirror& mirror) { return &mirror.Source(); });
  if (found == mirrors.end()) return;
  found->Release();
  mirrors.erase(found);
}

}  // namespace

// `contacts` is declared after `solver` and so is not yet constructed here; the solver's
// constructor may keep the reference but not use it.
Simulation::Simulation() : solver(std::make_unique<Solver>(contacts)) {}

// Defined here because the header only declares `Solver`, and the `unique_ptr` needs the whole
// type to delete it.
Simulation::~Simulation() = default;

Simulation& Simulation::Shared() { return Immortal<Simulation>(); }

void Simulation::Add(RigidBody& body) {
  // Each mirror has its own allocation, so the pointers that colliders hold to it survive growth
  // of the vector.
  bodies.push_back(std::make_unique<BodyMirror>(body));
  attachedStructure.reset();
}

void Simulation::Remove(const RigidBody& body) {
  BodyMirror* gone = MirrorOf(&body);
  if (!gone) return;
  // Joints and colliders let go while the mirror they refer to still exists. They stay in their
  // lists, ready for the next step.
  for (HingeMirror& joint : joints) {
    if (joint.Holds(*gone)) joint.Release();
  }
  for (ColliderMirror& collider : colliders) {
    if (collider.Body() == gone) collider.Attach(nullptr);
  }
  gone->Release();
  std::erase_if(bodies, [&](const auto& mirror) { return mirror.get() == gone; });
  attachedStructure.reset();
}

void Simulation::Add(Collider& collider) {
  // Sorted by serial, not by time of enabling: if 5 is enabled again among 3, 7 and 9, it goes
  // between 3 and 7.
  colliders.emplace(std::ranges::upper_bound(colliders, collider.Serial(), {}, SerialOf), collider);
  attachedStructure.reset();
}

void Simulation::Remove(const Collider& collider) { ReleaseAndErase(colliders, collider); }

void Simulation::Add(HingeJoint& joint) { joints.emplace_back(joint); }

void Simulation::Remove(const HingeJoint& joint) { ReleaseAndErase(joints, joint); }

void Simulation::AttachColliders() {
  if (attachedStructure == Scenes::StructureVersion()) return;
  attachedStructure = Scenes::StructureVersion();
  for (ColliderMirror& collider : colliders) {
    collider.Attach(MirrorOf(collider.Source().AttachedBody().Get()));
  }
}

// Separate from `Step` so that the old poses are noted before the game's own code for the step
// runs.
void Simulation::BeginStep() {
  for (const auto& mirror : bodies) {
    RigidBody& body = mirror->Source();
    if (body.Type() != BodyType::fixed) body.blend.BeginStep(body.GetTransform());
  }
}

void Simulation::Step(float seconds) {
  UpdateSolver(seconds);
  solver->Step(seconds);
  for (const auto& mirror : bodies) {
    mirror->Pull();
    RigidBody& body = mirror->Source();
    if (body.Type() != BodyType::fixed) body.blend.EndStep(body.GetTransform());
  }
  // Comes last, when every body has been pulled, so that whoever is told of a contact finds the
  // transforms already moved.
  contacts.Report(colliders);
}

void Simulation::BlendPoses(float fraction) {
  for (const auto& mirror : bodies) {
    mirror->Source().blend.Show(mirror->Source().GetTransform(), fraction);
  }
}

void Simulation::RestorePoses() {
  for (const auto& mirror : bodies) mirror->Source().blend.Restore(mirror->Source().GetTransform());
}

void Simulation::Restart() {
  // The mirrors let go of the old world before it is destroyed. They themselves remain, and the
  // next step pushes them into the new one.
  for (HingeMirror& joint : joints) joint.Release();
  for (ColliderMirror& collider : colliders) collider.Release();
  for (const auto& body : bodies) body->Release();
  solver = std::make_unique<Solver>(contacts);
}

// Null for a null body or one that is not enabled; `AttachColliders` then attaches the collider to
// no body.
BodyMirror* Simulation::MirrorOf(const RigidBody* body) const {
  const auto found =
      std::ranges::find(bodies, body, [](const auto& mirror) { return &mirror->Source(); });
  return found == bodies.end() ? nullptr : found->get();
}

// Colliders have to be attached before they are pushed, and joints need the bodies at both ends.
// Motion goes in last, once poses, shapes and joints are up to date.
void Simulation::UpdateSolver(float seconds) {
  AttachColliders();
  for (const auto& body : bodies) body->PushPose(*solver);
  for (ColliderMirror& collider : colliders) collider.Push(*solver);
  for (HingeMirror& joint : joints) {
    joint.Push(*solver, MirrorOf(joint.Source().GetComponent<RigidBody>().Get()),
               MirrorOf(joint.Source().connectedBody.Get()));
  }
  for (const auto& body : bodies) body->PushMotion(seconds);
}
