/*
 * Finds what a player could see or press, by asking the scene, the camera and the hit test anew on
 * each call. An object is judged by one point, its middle: IsVisible tests whether that point
 * shows, while CanClick, Controls and Pieces also ask HitTest what a press there would meet.
 * Results describe the present frame only and may be out of date after the next.
 */
#include "playtest/sight.h"

#include "platform/canvas/mask.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_handlers.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sorting.h"
#include "platform/scene/rect_element.h"
#include "platform/scene/scenes.h"

Vec2 Sight::Middle(const SceneObject& object) {
  if (const auto rect = object.GetComponent<RectElement>()) return rect->WorldBounds().Center();
  if (const auto collider = object.GetComponent<Collider>()) return collider->Bounds().Center();
  return object.GetTransform().Position();
}

bool Sight::IsVisible(const SceneObject& object) {
  const Vec2 scale = object.GetTransform().WorldScale();
  // A scale of zero on either axis leaves nothing to see, as with (1, 0).
  if (!object.IsActiveInHierarchy() || scale.x * scale.y == 0) return false;
  const Vec2 middle = Middle(object);
  // Starts at the parent, so an object's own clip does not hide it. Each clipping ancestor must
  // contain the middle, so something scrolled halfway out still counts while its middle is inside.
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    const auto window = above->GetComponent<RectElement>();
    if (window && above->GetComponent<RectClip>() && !window->WorldBounds().Contains(middle)) {
      return false;
    }
  }
  return Camera::MainView().Contains(middle);
}

Ref<SceneObject> Sight::TopmostVisible(std::string_view name) {
  Ref<SceneObject> topmost;
  for (const auto& root : Scenes::Roots()) {
    root->ForEachInTree([&](SceneObject& object) {
      if (object.Name() != name || !IsVisible(object)) return;
      // Of two that are drawn at the same order, the first one found stays.
      if (!topmost || DrawOrder::Of(object) > DrawOrder::Of(*topmost)) topmost = object;
    });
  }
  return topmost;
}

bool Sight::CanClick(std::string_view name) {
  const Ref<SceneObject> object = TopmostVisible(name);
  // Only the topmost object of that name is tried; another one lower down does not count.
  return object && HitTest(Middle(*object)).receiver == object;
}

std::vector<Sight::Target> Sight::Controls() {
  std::vector<Target> targets;
  for (const auto& rect : Scenes::FindAll<RectElement>()) {
    const Ref<SceneObject> object = rect->GetObject();
    if (!object->GetComponent<UiPointerHandler>() || !IsVisible(*object)) continue;
    const Vec2 point = Middle(*object);
    if (HitTest(point).receiver == object) targets.push_back({object, point});
  }
  return targets;
}

std::vector<Sight::Target> Sight::Pieces() {
  std::vector<Target> targets;
  for (const auto& collider : Scenes::FindAll<Collider>()) {
    const Vec2 point = collider->Bounds().Center();
    const PointerHit hit = HitTest(point);
    // The hit must be on this very collider's object, but the target is whatever receives the
    // press, which may be a different object. One receiver can therefore be listed several times,
    // at different points.
    if (hit.object.Get() == &collider->GetObject()) targets.push_back({hit.receiver, point});
  }
  return targets;
}
