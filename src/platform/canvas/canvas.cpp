/*
 * Keeps a list of the enabled canvases and lays each root over its camera's view. `Fit` runs on
 * enabling, on validation, on a change of camera and from `FitAll`, and returns early when neither
 * the view nor the transform has changed.
 */
#include "platform/canvas/canvas.h"

#include "platform/core/immortal.h"
#include "platform/scene/fields.h"
#include "platform/scene/rect_element.h"

namespace {

std::vector<Canvas*>& Running() { return Immortal<std::vector<Canvas*>>(); }

}  // namespace

void Canvas::Describe(Fields& fields) {
  SortingGroup::Describe(fields);
  fields("overrideSorting", overrideSorting);
}

SortingGroup::Scope Canvas::GetScope() const {
  return overrideSorting || IsRoot() ? Scope::scene : Scope::none;
}

Ref<Camera> Canvas::WorldCamera() const { return worldCamera ? worldCamera : Camera::Main(); }

void Canvas::SetWorldCamera(Ref<Camera> camera) {
  worldCamera = camera;
  Fit();
}

void Canvas::FitAll() {
  for (Canvas* canvas : Running()) canvas->Fit();
}

void Canvas::OnReset() {
  if (!GetComponent<RectElement>()) {
    throw ContentError(Path() + ": a canvas must be a rectangle; give it an \"anchor\"");
  }
}

void Canvas::OnEnable() {
  Running().push_back(this);
  Fit();
}

// The list holds plain pointers, so a canvas must leave it before it goes away.
void Canvas::OnDisable() { std::erase(Running(), this); }

bool Canvas::IsRoot() const {
  const SceneObject* parent = GetObject().Parent();
  // The search starts at the parent, or the canvas would find itself.
  return !parent || !parent->GetComponentInParents<Canvas>();
}

void Canvas::Fit() {
  const Ref<Camera> camera = WorldCamera();
  const Rect view = camera ? camera->View() : Camera::MainView();
  if (view == fittedView && GetTransform().Version() == fittedVersion) return;

  if (IsRoot()) Cover(view);
  fittedView = view;
  // Read after `Cover`, so that its own changes do not cause another fit.
  fittedVersion = GetTransform().Version();
}

void Canvas::Cover(const Rect& view) const {
  const Vec2 scales = view.Size() / referenceSize;
  // The smaller scale makes the reference size fit on both sides. A view of 10.8 by 24 gives 0.01
  // and 0.0125, so the scale is 0.01 and the canvas measures 1080 by 2400.
  const float scale = std::min(scales.x, scales.y);
  RectElement& rect = *GetComponent<RectElement>();
  const Vec2 parentScale = rect.Parent() ? rect.Parent()->WorldScale() : Vec2(1);
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(view.Size() / scale);
  // Divided by the parent's scale, so that the scale in the world comes out as `scale`.
  rect.SetLocalScale(Vec3(scale / parentScale, 1));
  rect.SetPosition(view.Center());
}
