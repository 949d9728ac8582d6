/*
 * Passes the physics callbacks of its object straight on to matching events, so that other
 * components can listen without being handlers themselves. Overlaps hand over the other collider,
 * contacts the whole Contact.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/physics/contact.h"

/// Turns its object's overlaps and contacts into events, enabled or not.
class TriggerEmitter final : public Component, public ContactHandler {
 public:
  /// Each with the other collider.
  Event<Collider&> OnOverlapEnter;
  Event<Collider&> OnOverlapExit;
  Event<Collider&> OnOverlapStay;

  // A data member cannot share its name with the handler below, but a function without parameters
  // can overload it.
  Event<const Contact&>& OnContactEnter() { return contactEnter; }
  Event<const Contact&>& OnContactExit() { return contactExit; }
  Event<const Contact&>& OnContactStay() { return contactStay; }

 private:
  void OnTriggerEnter(Collider& other) override { OnOverlapEnter.Raise(other); }
  void OnTriggerExit(Collider& other) override { OnOverlapExit.Raise(other); }
  void OnTriggerStay(Collider& other) override { OnOverlapStay.Raise(other); }
  void OnContactEnter(const Contact& contact) override { contactEnter.Raise(contact); }
  void OnContactExit(const Contact& contact) override { contactExit.Raise(contact); }
  void OnContactStay(const Contact& contact) override { contactStay.Raise(contact); }

  // Handed out by reference, so listeners join these very events.
  Event<const Contact&> contactEnter, contactExit, contactStay;
};
