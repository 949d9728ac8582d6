/*
 * Finds out which colliders touch after a step, compares them with those of the step before, and
 * calls the handlers. `Note` gathers pairs; `Report` adds the trigger overlaps, sorts the list,
 * carries over contacts that the solver has lost, and then delivers exits before enters and stays.
 * Both lists of pairs must be sorted by `Pair::Key` when they are compared, since `Holds` is a
 * binary search. At the end, this step's list becomes the one to compare with next time.
 */
#include "platform/physics/internal/contact_tracker.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/physics/contact.h"

namespace {

// Solid colliders touch across the solver's skin, which is 0.02 between two polygons.
constexpr float partingDistance = 0.025f;

constexpr std::size_t usualPairs = 256;

// Each in the order of the phases.
constexpr std::array contactCalls{&ContactHandler::OnContactEnter, &ContactHandler::OnContactStay,
                                  &ContactHandler::OnContactExit};
constexpr std::array triggerCalls{&ContactHandler::OnTriggerEnter, &ContactHandler::OnTriggerStay,
                                  &ContactHandler::OnTriggerExit};

// Being switched off, turned into a trigger or moved to a layer that does not meet the other ends
// a contact just as parting does. The geometry, the dearest test, comes last.
bool StillTouch(const Collider& a, const Collider& b) {
  return a.IsActiveAndEnabled() && b.IsActiveAndEnabled() && a.IsSolid() && b.IsSolid() &&
         LayersMeet(a, b) && PiecesTouch(a.Pieces(), b.Pieces(), partingDistance);
}

// The size and the active state are read anew before each component, so the calls stop once a
// handler switches the object off.
template <class Call>
void CallHandlersOn(const SceneObject& object, const Call& call) {
  // By index: a handler may add components.
  for (std::size_t i = 0; i < object.Components().size() && object.IsActiveInHierarchy(); ++i) {
    Component& component = *object.Components()[i];
    // `ContactHandler` is no `Component`, so this casts across to a sibling base and yields null
    // where the component does not derive from it.
    if (auto* handler = dynamic_cast<ContactHandler*>(&component)) {
      RunGuarded(&component, [&] { call(*handler); });
    }
  }
}

template <class Call>
void CallHandlersOf(const Collider& collider, const Ref<RigidBody>& body, const Call& call) {
  CallHandlersOn(collider.GetObject(), call);
  // Where the collider sits on the body's own object, the handlers there have already been called.
  if (body && &body->GetObject() != &collider.GetObject()) CallHandlersOn(body->GetObject(), call);
}

Contact ContactOf(Collider& own, Collider& other, const Ref<RigidBody>& otherBody) {
  return {own, other, otherBody, otherBody ? otherBody->GetObject() : other.GetObject()};
}

}  // namespace

void ContactTracker::Note(Collider& a, Collider& b) {
  // The lower serial goes first, so that 7 with 3 and 3 with 7 give the same key.
  if (a.Serial() > b.Serial()) return Note(b, a);
  touching.push_back({a.Serial(), b.Serial(), a.IsTrigger() || b.IsTrigger(), a, b});
}

void ContactTracker::Report(const std::vector<ColliderMirror>& colliders) {
  // The one use of `colliders`. It is over before the first handler runs, which is why handlers
  // may change the list.
  NoteOverlaps(colliders);
  SortTouching();
  // Needs the list sorted, and keeps it so.
  KeepLingeringContacts();

  for (const Pair& pair : touchedBefore) {
    if (!Holds(touching, pair)) Deliver(pair, Phase::exit);
  }
  for (const Pair& pair : touching) {
    Deliver(pair, Holds(touchedBefore, pair) ? Phase::stay : Phase::enter);
  }
  // Hands on the sorted list, and reuses the memory of the older one.
  std::swap(touching, touchedBefore);
  touching.clear();
  touching.reserve(usualPairs);
}

void ContactTracker::NoteOverlaps(const std::vector<ColliderMirror>& colliders) {
  candidates.clear();
  for (const ColliderMirror& mirror : colliders) {
    // The bounds are taken once for each collider, not once for each pair.
    if (!mirror.Source().IsPointerOnly()) candidates.push_back({&mirror, mirror.Source().Bounds()});
  }
  for (const Candidate& first : candidates) {
    Collider& trigger = first.mirror->Source();
    if (!trigger.IsTrigger()) continue;
    for (const Candidate& second : candidates) {
      if (!first.bounds.Overlaps(second.bounds)) continue;
      Collider& other = second.mirror->Source();
      // The comparison of bodies also keeps a trigger from meeting itself. Two colliders without a
      // body both have null here, so they do not overlap either.
      if (first.mirror->Body() != second.mirror->Body() && LayersMeet(trigger, other) &&
          PiecesTouch(trigger.Pieces(), other.Pieces())) {
        // Two triggers find each other twice, once from each side; `SortTouching` drops the
        // second.
        Note(trigger, other);
      }
    }
  }
}

/// The solver forgets a contact between two bodies that have both turned static, and loses sight of
/// one for a step now and then. Only moving apart ends it.
void ContactTracker::KeepLingeringContacts() {
  for (const Pair& pair : touchedBefore) {
    // Overlaps have just been tested afresh by `NoteOverlaps`, so their absence is final.
    if (pair.isOverlap || !pair.a || !pair.b || Holds(touching, pair)) continue;
    if (StillTouch(*pair.a, *pair.b)) {
      // Inserted at its sorted place, because the next turn of this loop searches the list again.
      touching.insert(std::ranges::upper_bound(touching, pair.Key(), {}, &Pair::Key), pair);
    }
  }
}

void ContactTracker::SortTouching() {
  // Equal keys must be neighbours for `unique` to find them.
  std::ranges::sort(touching, {}, &Pair::Key);
  const auto same = [](const Pair& a, const Pair& b) { return a.Key() == b.Key(); };
  touching.erase(std::unique(touching.begin(), touching.end(), same), touching.end());
}

bool ContactTracker::Holds(const std::vector<Pair>& sorted, const Pair& pair) {
  return std::ranges::binary_search(sorted, pair.Key(), {}, &Pair::Key);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
  // A reference is empty once its collider is destroyed, which a handler called earlier in the
  // same report may have done.
  if (!pair.a || !pair.b) return;
  const auto tell = [&](Collider& own, const Ref<RigidBody>& ownBody, Collider& other,
                        const Ref<RigidBody>& otherBody) {
    CallHandlersOf(own, ownBody, [&](ContactHandler& handler) {
      const auto index = static_cast<std::size_t>(phase);
      if (pair.isOverlap) return (handler.*triggerCalls[index])(other);
      (handler.*contactCalls[index])(ContactOf(own, other, otherBody));
    });
  };
  // Both bodies are looked up before the first call, so that a handler which changes an attachment
  // does not alter what the other side is told.
  const Ref<RigidBody> bodyA = pair.a->AttachedBody();
  const Ref<RigidBody> bodyB = pair.b->AttachedBody();
  tell(*pair.a, bodyA, *pair.b, bodyB);
  tell(*pair.b, bodyB, *pair.a, bodyA);
}
