/*
 * Finds what lies on top at a world point. Graphics are offered to a `Topmost` first, then
 * colliders, so both kinds compete by draw order. The winner also carries the object whose
 * handlers should hear of it.
 */
#include "platform/input/hit_test.h"

#include "platform/canvas/graphic.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handlers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace {

/// The topmost of the hits that it is offered.
struct Topmost {
  void Offer(const PointerHit& candidate, const DrawOrder& place) {
    // The first candidate always gets in. On a tie the later one wins, so a collider beats a
    // graphic of equal order.
    if (hit.object && place < order) return;
    hit = candidate;
    order = place;
  }

  PointerHit hit;
  DrawOrder order;
};

Topmost TopmostGraphic(Vec2 point) {
  Topmost top;
  for (Graphic* graphic : Graphic::All()) {
    if (graphic->TakesPresses() && graphic->Covers(point)) {
      top.Offer({graphic->GetObject(), {}, graphic}, DrawOrder::Of(*graphic));
    }
  }
  return top;
}

SceneObject* ReceiverAbove(SceneObject* object) {
  while (object && !object->GetComponent<UiPointerHandler>()) object = object->Parent();
  return object;
}

SceneObject* ReceiverOf(const Collider& collider) {
  if (collider.GetComponent<ColliderPointerHandler>()) return &collider.GetObject();
  const Ref<RigidBody> body = collider.AttachedBody();
  return body && body->GetComponent<ColliderPointerHandler>() ? &body->GetObject() : nullptr;
}

}  // namespace

PointerHit HitTest(Vec2 worldPoint) {
  Topmost top = TopmostGraphic(worldPoint);
  // A graphic without a receiver stays in the contest, and so still blocks colliders drawn below
  // it.
  top.hit.receiver = ReceiverAbove(top.hit.object.Get());
  for (const Collider* collider : Physics::OverlapPoint(worldPoint)) {
    if (SceneObject* receiver = ReceiverOf(*collider)) {
      // The collider is ranked by its receiver's draw order, which may be its body's.
      top.Offer({collider->GetObject(), receiver}, DrawOrder::Of(*receiver));
    }
  }
  return top.hit;
}

bool IsPointerOverInterface() {
  return Input::IsPointerPresent() && TopmostGraphic(Input::PointerWorldPosition()).hit.object;
}
