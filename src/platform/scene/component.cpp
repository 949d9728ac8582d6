/*
 * Holds the component's side of calls that other parts carry out: Lifecycle for enabling and
 * destruction, Routines for routines, and the scene object for place and path.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/routines.h"

Transform& Component::GetTransform() const { return sceneObject->GetTransform(); }

std::string Component::Path() const { return sceneObject ? sceneObject->Path() : std::string(); }

void Component::SetEnabled(bool enabled) {
  steps.enabled = enabled;
  // Before creation only the flag is stored.
  if (steps.created) Lifecycle::Refresh(*this);
}

void Component::DestroyComponent() {
  if (this == &GetTransform()) throw std::logic_error("an object cannot lose its transform");
  Lifecycle::Mark(*this);
}

bool Component::IsMarkedDestroyed() const {
  return steps.marked || sceneObject->IsMarkedDestroyed();
}

bool Component::IsGoingWithScene() const { return Lifecycle::IsUnloading() && IsMarkedDestroyed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The caller gets an empty handle here, and the routine is dropped without running its first
  // step.
  if (!sceneObject->IsActiveInHierarchy() || steps.ended) return {};
  return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(*this, handle); }
