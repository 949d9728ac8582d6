/*
 * Finds the scene's main camera and converts between world, viewport and screen coordinates. The
 * conversions go through `View`, which is worked out afresh from the object's position, the
 * half-height and the screen's aspect, so there is no cached view to invalidate.
 */
#include "platform/render/camera.h"

#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"

namespace {

// Goes by the objects' own flags, since a scene that is being loaded is not active yet.
Ref<Camera> FirstCamera(const SceneObject::List& objects) {
  for (const auto& object : objects) {
    // An inactive object hides its whole subtree.
    if (!object->IsActive()) continue;
    if (const Ref<Camera> camera = object->GetComponent<Camera>()) return camera;
    if (const Ref<Camera> camera = FirstCamera(object->Children())) return camera;
  }
  return {};
}

}  // namespace

Ref<Camera> Camera::Main() {
  static Ref<Camera> known;
  // The camera found is kept while it stays active, even if another that comes earlier in the
  // scene is activated meanwhile.
  if (!known || !known->GetObject().IsActiveInHierarchy()) known = FirstCamera(Scenes::Roots());
  return known;
}

Rect Camera::MainView() {
  if (const Ref<Camera> camera = Main()) return camera->View();
  const Vec2 half(defaultHalfHeight * Screen::Aspect(), defaultHalfHeight);
  return {-half, half};
}

void Camera::Describe(Fields& fields) {
  fields("halfHeight", halfHeight)("minHalfWidth", minHalfWidth);
  fields("backgroundColor", backgroundColor);
}

// With `minHalfWidth` 10 and an aspect of 0.5, this gives 20 rather than the default 12.
float Camera::HalfHeight() const { return std::max(halfHeight, minHalfWidth / Aspect()); }

float Camera::Aspect() const { return Screen::Aspect(); }

Rect Camera::View() const {
  const Vec2 center = GetTransform().LocalToWorld().origin;
  return {center - HalfSize(), center + HalfSize()};
}

std::uint32_t Camera::Version() const {
  const Rect view = View();
  // Changes are noticed only when this is called; a view that moves and returns between two calls
  // counts as unchanged.
  if (std::exchange(versionedView, view) != view) ++version;
  return version;
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
  const Rect view = View();
  return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
  const Rect view = View();
  return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }
