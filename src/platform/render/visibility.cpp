/*
 * Tells handlers when their objects leave the main camera's view. Handlers join one process-wide
 * list when constructed and leave it when destroyed, and CheckAll tests each against the same view
 * rectangle.
 */
#include "platform/render/visibility.h"

#include <utility>

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace {

/// In order of making.
using Handlers = std::vector<VisibilityHandler*>;

Ref<Renderer> FirstRenderer(SceneObject& root) {
  Ref<Renderer> found;
  root.ForEachInTree([&](const SceneObject& object) {
    if (!found) found = object.GetComponent<Renderer>();
  });
  return found;
}

}  // namespace

VisibilityHandler::VisibilityHandler() { Immortal<Handlers>().push_back(this); }

VisibilityHandler::~VisibilityHandler() { std::erase(Immortal<Handlers>(), this); }

void VisibilityHandler::CheckAll() {
  const Handlers& handlers = Immortal<Handlers>();
  if (handlers.empty()) return;
  const Rect view = Camera::MainView();
  // By index, because a handler may make more of them.
  for (std::size_t i = 0; i < handlers.size(); ++i) handlers[i]->Check(view);
}

void VisibilityHandler::Check(const Rect& view) {
  // This waits for the first check because, inside the VisibilityHandler constructor, the cast to
  // Component would fail: the derived object does not exist yet.
  if (!self) {
    self = &dynamic_cast<Component&>(*this);
    watched = FirstRenderer(self->GetObject());
  }
  const Rect bounds =
      watched ? watched->WorldBounds() : self->GetTransform().LocalToWorld().Bounds({});
  const bool active = self->GetObject().IsActiveInHierarchy();
  const bool visible = active && view.Overlaps(bounds);
  // The exchange comes first so that the state is stored even when no call follows. An object
  // deactivated in view is recorded as not visible, and stays silent if it is reactivated out of
  // view.
  if (std::exchange(wasVisible, visible) && !visible && active && !self->IsMarkedDestroyed()) {
    RunGuarded(self, [this] { OnBecameInvisible(); });
  }
}
