/*
 * Walks the scene from its roots, lists the enabled renderers with their draw order, sorts them
 * and lets each draw into the list; gizmo lines go in last. An inactive object ends the walk for
 * all beneath it, and a sorting group applies to its object and everything under it.
 */
#include "platform/render/scene_drawing.h"

#include <algorithm>

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/gizmos.h"
#include "platform/render/renderer.h"
#include "platform/render/stroke.h"
#include "platform/scene/scenes.h"

namespace {

struct Item {
  DrawOrder order;
  std::size_t serial;  // Parts the renderers of one object.
  Renderer* renderer;
};

void Gather(const SceneObject& object, DrawOrder group, std::vector<Item>& items) {
  if (!object.IsActiveInHierarchy()) return;
  const std::size_t first = items.size();
  // The first component is the transform.
  for (const auto& component : std::span(object.Components()).subspan(1)) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      if (renderer->IsEnabled()) items.push_back({.serial = items.size(), .renderer = renderer});
    } else if (const auto* inner = dynamic_cast<const SortingGroup*>(component.get())) {
      group = group.Inside(*inner);
    }
  }
  // Orders wait until all components are seen, since a sorting group may come after a renderer it
  // governs.
  for (Item& item : std::span(items).subspan(first)) item.order = group.Then(*item.renderer);
  for (const auto& child : object.Children()) Gather(*child, group, items);
}

void DrawGizmos(DrawList& list) {
  list.Reset({});
  for (const Gizmos::Line& line : Gizmos::Lines()) {
    Stroke stroke(list, {});
    for (const Vec2 end : {line.from, line.to}) stroke.Add({end, list.PixelSize(), line.color});
    stroke.Draw();
  }
}

}  // namespace

void DrawScene(DrawList& list) {
  auto& items = Immortal<std::vector<Item>>();
  items.clear();
  for (const auto& root : Scenes::Roots()) Gather(*root, {}, items);
  // Among equal orders, serial keeps the order of gathering, parent before child; the sort alone
  // promises none.
  std::ranges::sort(items, {}, [](const Item& item) { return std::tie(item.order, item.serial); });

  list.Begin(Camera::MainView());
  for (const Item& item : items) {
    // Each renderer starts from its own transform, whatever the last one left in the list.
    list.Reset(item.renderer->GetTransform().LocalToWorld());
    RunGuarded(item.renderer, [&] { item.renderer->Draw(list); });
  }
  DrawGizmos(list);
}
