/*
 * Turns the frame's input into calls on pointer handlers. One lasting `Dispatcher` remembers what
 * is hovered, what is pressed and who may drag. Each run first updates the pointer and the hover,
 * then handles a press, a release or a hold, and last the wheel. A press belongs to what was
 * hovered at that moment, until it is released or a drag handler takes it over.
 * `Input::BeginFrame` has to come first in the frame.
 */
#include "platform/input/pointer_events.h"

#include "platform/canvas/graphic.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handlers.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace {

// On a view 1000 pixels high, a press may move 12 pixels from where it began.
constexpr float slack = 0.012f;  // How far a press may wander, in screen heights, and still be one.

using OnCollider = void (ColliderPointerHandler::*)();
using OnInterface = void (UiPointerHandler::*)(const PointerData&);

template <class Handler, class Call>
void ForEachHandler(const SceneObject& object, Call call) {
  // By index, since a handler may add components.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    // Handlers are plain interfaces beside the component class, hence the cast at run time.
    if (auto* handler = dynamic_cast<Handler*>(object.Components()[i].get())) {
      RunGuarded(&object, [&] { call(*handler); });
    }
  }
}

bool IsActive(const PointerHit& hit) { return hit.object && hit.object->IsActiveInHierarchy(); }

// Two graphics under one receiver count as the same target, but a graphic and a collider never do,
// even on one object.
bool HaveOneReceiver(const PointerHit& a, const PointerHit& b) {
  return a.receiver == b.receiver && !a.graphic == !b.graphic;
}

class Dispatcher {
 public:
  void Run() {
    const bool moved = pointer.position != Input::PointerPosition();
    pointer.position = Input::PointerPosition();
    pointer.worldPosition = Input::PointerWorldPosition();
    // Stays set until the next press, so coming back to the starting point does not undo it.
    if (glm::distance(pointer.position, pressPosition) > slack * Screen::Size().y) wandered = true;

    // A pointer at rest over a scene whose tree has not changed is taken to be where it was.
    const Situation now{Input::IsPointerPresent(), Input::IsHeld(), Scenes::StructureVersion()};
    // The exchange stands first so that it runs even when the pointer has moved; otherwise
    // `situation` would go stale.
    if (std::exchange(situation, now) != now || moved) Hover(Locate());
    Tell(hovered, &ColliderPointerHandler::OnColliderOver, nullptr);

    if (Input::WasPressed()) {
      Press();
    } else if (Input::WasReleased() || Input::WasCancelled()) {
      Release();
    } else if (Input::IsHeld()) {
      Hold();
    }
    if (Input::WheelDelta() != 0) TurnWheel();
  }

 private:
  struct Situation {
    bool present = false, held = false;
    std::uint32_t structure = 0;
    bool operator==(const Situation&) const = default;
  };

  PointerHit Locate() const {
    if (!Input::IsPointerPresent()) return {};
    const PointerHit hit = HitTest(pointer.worldPosition);
    // Answering with the old press keeps it hovered, so no exit is sent and the release can still
    // tap.
    return HasShrunkAway(hit) ? pressed : hit;
  }

  /// A button that squashes from under a still finger keeps the press, unless it is covered.
  bool HasShrunkAway(const PointerHit& hit) const {
    if (wandered || !pressed.graphic || !pressed.graphic->IsActiveAndEnabled()) return false;
    return !hit.graphic || DrawOrder::Of(*hit.graphic) < DrawOrder::Of(*pressed.graphic);
  }

  void Hover(const PointerHit& hit) {
    const PointerHit left = std::exchange(hovered, hit);
    // `hovered` is already the new hit here, though moving between parts of one button sends no
    // exit or enter.
    if (HaveOneReceiver(left, hit)) return;
    Tell(left, &ColliderPointerHandler::OnColliderExit, &UiPointerHandler::OnPointerExit);
    Tell(hit, &ColliderPointerHandler::OnColliderEnter, &UiPointerHandler::OnPointerEnter);
  }

  void Press() {
    pressed = hovered;
    pressPosition = pointer.position;
    wandered = false;
    dragger = DraggerOf(pressed);
    if (dragger && dragger->IsCoasting()) {
      // Emptied before `BeginDrag`, so that catching a coasting list sends neither a press nor a
      // release to what lies under the pointer.
      pressed = {};
      BeginDrag();
    }
    Tell(pressed, &ColliderPointerHandler::OnColliderDown, &UiPointerHandler::OnPointerPress);
  }

  void Hold() {
    if (IsActive(pressed)) Tell(pressed, &ColliderPointerHandler::OnColliderDrag, nullptr);
    if (dragger && wandered && !pointer.dragging) BeginDrag();
    // Also runs in the frame where the drag begins, so `OnDragBegin` is followed at once by a
    // first `OnDrag`.
    if (pointer.dragging) TellDragger(&UiDragHandler::OnDrag);
  }

  void BeginDrag() {
    pointer.dragging = true;
    // The press is forgotten before its handlers hear of the release, so lifting the pointer later
    // sends them no second release and no tap. They see `dragging` already true, which tells this
    // from an ordinary release.
    Tell(std::exchange(pressed, {}), nullptr, &UiPointerHandler::OnPointerRelease);
    TellDragger(&UiDragHandler::OnDragBegin);
  }

  /// A cancelled press lets go of what it holds too, and taps nothing: the pointer has left.
  void Release() {
    const PointerHit hit = std::exchange(pressed, {});
    Tell(hit, &ColliderPointerHandler::OnColliderUp, &UiPointerHandler::OnPointerRelease);
    // Checked after the release was told, since a handler may have switched the object off. It
    // also stops a tap when `pressed` was empty, as after a drag.
    if (HaveOneReceiver(hit, hovered) && IsActive(hit)) {
      Tell(hit, &ColliderPointerHandler::OnColliderTap, &UiPointerHandler::OnPointerTap);
    }
    if (pointer.dragging) TellDragger(&UiDragHandler::OnDragEnd);
    // Cleared only now, so `OnDragEnd` still sees `dragging` as true.
    pointer.dragging = false;
  }

  void TurnWheel() const {
    if (const Ref<UiDragHandler> list = DraggerOf(hovered)) {
      RunGuarded(hovered.object.Get(), [&] { list->OnWheel(Input::WheelDelta()); });
    }
  }

  static Ref<UiDragHandler> DraggerOf(const PointerHit& hit) {
    return hit.graphic ? hit.object->GetComponentInParents<UiDragHandler>() : nullptr;
  }

  // A null method means that the event does not exist for that kind of target, and nothing is
  // sent.
  void Tell(const PointerHit& hit, OnCollider onCollider, OnInterface onInterface) const {
    if (!hit.receiver) return;
    if (hit.graphic && onInterface) {
      ForEachHandler<UiPointerHandler>(*hit.receiver, [&](auto& h) { (h.*onInterface)(pointer); });
    } else if (!hit.graphic && onCollider) {
      ForEachHandler<ColliderPointerHandler>(*hit.receiver, [&](auto& h) { (h.*onCollider)(); });
    }
  }

  void TellDragger(void (UiDragHandler::*call)(const PointerData&)) const {
    // The reference may have emptied since the press if the handler's object was destroyed; the
    // drag then goes on with nobody told.
    if (UiDragHandler* handler = dragger.Get()) {
      RunGuarded(dynamic_cast<Object*>(handler), [&] { (handler->*call)(pointer); });
    }
  }

  PointerData pointer;
  Situation situation;
  PointerHit hovered, pressed;
  Vec2 pressPosition{0};
  bool wandered = false;
  Ref<UiDragHandler> dragger;
};

}  // namespace

// The same dispatcher serves every frame, so a press outlives the frame that began it.
void DispatchPointerEvents() { Immortal<Dispatcher>().Run(); }
