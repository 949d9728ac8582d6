/*
 * Draws a rectangle of interface and tells whether a point falls on it. Both go through
 * `WorldClip` and `MaterialForRendering`, so presses follow the same clips and mask as the
 * picture. The mask and clips come from the object and its parents, and are searched for again
 * only when the scene's structure version has changed.
 */
#include "platform/canvas/graphic.h"

#include "platform/canvas/mask.h"
#include "platform/core/bounds.h"
#include "platform/core/immortal.h"
#include "platform/scene/rect_element.h"
#include "platform/scene/scenes.h"

namespace {

std::vector<Graphic*>& Running() { return Immortal<std::vector<Graphic*>>(); }

// Empty for an object whose transform is not a rectangle.
Rect RectOf(const Component& component) {
  const auto* rect = dynamic_cast<const RectElement*>(&component.GetTransform());
  return rect ? rect->LocalRect() : Rect{};
}

bool Holds(const Component& component, const Rect& local, Vec2 worldPoint) {
  const Affine& toWorld = component.GetTransform().LocalToWorld();
  // A transform squashed to no area has no inverse, so it holds no point.
  return Cross(toWorld.x, toWorld.y) != 0 && local.Contains(toWorld.Inverse().Point(worldPoint));
}

}  // namespace

void Graphic::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("color", color)("material", material)("takesPresses", takesPresses);
}

void Graphic::Draw(DrawList& list) {
  if (color.a <= 0) return;
  const std::optional<Rect> clip = WorldClip();
  // Wholly outside its clip, the graphic adds nothing to the list.
  if (clip && !clip->Overlaps(WorldBounds())) return;
  // Also set when there is no clip, so that an earlier graphic's clip does not carry over.
  list.SetClip(clip);
  list.SetStencil(Stencil::Of(MaterialForRendering()));
  Paint(list);
}

Rect Graphic::LocalBounds() const { return RectOf(*this); }

const Material& Graphic::MaterialForRendering() {
  FindMaskAndClips();
  if (!mask || !mask->IsEnabled()) return material;
  // The stencil goes into a copy, so `material` stays as it was set. The copy is overwritten by
  // the next call.
  maskedMaterial = material;
  mask->StencilFor(GetObject()).WriteTo(maskedMaterial);
  return maskedMaterial;
}

bool Graphic::Covers(Vec2 worldPoint) {
  if (!Holds(*this, LocalBounds(), worldPoint)) return false;
  if (const auto clip = WorldClip(); clip && !clip->Contains(worldPoint)) return false;
  // This call also brings `mask` up to date for the next line.
  const Stencil::Compare compare = Stencil::Of(MaterialForRendering()).compare;
  if (!mask || compare == Stencil::Compare::always) return true;
  // With `equal` the point must lie in the mask's rectangle; with another comparison it must lie
  // outside. Only the rectangle counts here, not the shape the mask draws.
  return Holds(*mask, RectOf(*mask), worldPoint) == (compare == Stencil::Compare::equal);
}

const std::vector<Graphic*>& Graphic::All() { return Running(); }

void Graphic::OnEnable() { Running().push_back(this); }

void Graphic::OnDisable() { std::erase(Running(), this); }

void Graphic::Paint(DrawList& list) {
  GraphicMesh& mesh = Immortal<GraphicMesh>();
  // The mesh is shared by the graphics painted here, so its contents last only until the next one.
  OnPopulateMesh(mesh);
  // Moves the coordinates into the white sprite's part of its texture.
  for (Vertex& vertex : mesh.vertices) vertex.uv = Sprite::White().Uv(vertex.uv);
  list.AddTriangles(mesh.vertices, mesh.indices);
}

void Graphic::FindMaskAndClips() {
  const std::uint32_t structure = Scenes::StructureVersion();
  // Stores the present version and compares the former one in a single step.
  if (std::exchange(searchedStructure, structure) == structure) return;
  mask = GetObject().GetComponentInParents<Mask>();
  clips.clear();
  for (const SceneObject* object = &GetObject(); object; object = object->Parent()) {
    if (const Ref<RectClip> clip = object->GetComponent<RectClip>()) clips.push_back(clip);
  }
}

std::optional<Rect> Graphic::WorldClip() {
  FindMaskAndClips();
  std::optional<Rect> common;
  for (const Ref<RectClip>& clip : clips) {
    // Checked on each call, since the list is not rebuilt when a clip is merely switched on or
    // off.
    if (!clip || !clip->IsEnabled()) continue;
    // A turned clip counts as the upright box around it.
    const Rect bounds = clip->GetTransform().LocalToWorld().Bounds(RectOf(*clip));
    // The first clip is intersected with itself. Clips from 0 to 4 and from 2 to 6 leave 2 to 4.
    // With none enabled the result stays empty, which means no limit.
    common = Intersection(bounds, common.value_or(bounds));
  }
  return common;
}

Tween Tweens::Tint(Ref<Graphic> target, Color end, float seconds) {
  // The reference is followed here, once, so `target` must be set when the tween is made.
  Graphic* graphic = &*target;
  return To<Color>(
      target, [graphic] { return graphic->GetColor(); },
      [graphic](Color color) { graphic->SetColor(color); }, end, seconds);
}
