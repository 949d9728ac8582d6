#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

/// A touch between two solid colliders, as one of them sees it.
struct Contact {
  Ref<Collider> ownCollider;
  Ref<Collider> otherCollider;
  /// Empty where the other collider has no body.
  Ref<RigidBody> otherBody;
  /// The object of the other body, or of the other collider where it has none.
  Ref<SceneObject> otherObject;
};

/// A component that also derives from this hears of the colliders on its object and, if the object
/// has a body, of all the body's colliders; it does so even while it is disabled.
///
/// The calls come after each physics step, once for each pair of colliders: the exits first, then
/// an enter for a new pair and a stay for an old one. A handler may change anything. A collider
/// that is switched off exits; one that is destroyed does not.
class ContactHandler {
 public:
  virtual void OnContactEnter(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactExit(const Contact&) {}

  /// Both sides hear of an overlap, each with the other's collider.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 protected:
  ~ContactHandler() = default;
};
