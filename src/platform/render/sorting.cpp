/*
 * Works out places in the draw order as rows of packed keys, which compare from the outermost
 * group inwards. GroupPlace walks from the root down and adds a key for each group that counts;
 * Then appends the key of the renderer itself. An object without a renderer of its own takes the
 * topmost place found beneath it.
 */
#include "platform/render/sorting.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/project.h"

namespace {

/// The place that the groups on and above `object` give to what is on it.
DrawOrder GroupPlace(const SceneObject* object) {
  if (!object) return {};
  // The parent comes first, because keys must be filled from the outermost group inwards.
  DrawOrder place = GroupPlace(object->Parent());
  for (const auto& component : object->Components()) {
    const auto* group = dynamic_cast<const SortingGroup*>(component.get());
    if (group) place = place.Inside(*group);
  }
  return place;
}

void FindTopmost(const SceneObject& object, std::optional<DrawOrder>& topmost) {
  // An inactive object hides its whole subtree from the search, while a disabled renderer is
  // skipped alone.
  if (!object.IsActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const auto* renderer = dynamic_cast<const Renderer*>(component.get());
    if (!renderer || !renderer->IsEnabled()) continue;
    const DrawOrder place = DrawOrder::Of(*renderer);
    if (!topmost || place > *topmost) topmost = place;
  }
  for (const auto& child : object.Children()) FindTopmost(*child, topmost);
}

}  // namespace

SortingLayer::SortingLayer() : place(Project::FindSortingLayer("Default").value_or(0)) {}

SortingLayer SortingLayer::Named(std::string_view name) {
  const std::optional<int> found = Project::FindSortingLayer(name);
  if (!found) throw std::invalid_argument("there is no such sorting layer");
  SortingLayer layer;
  layer.place = *found;
  return layer;
}

void Sorted::Describe(Fields& fields) {
  fields("sortingLayer", sortingLayer)("sortingOrder", sortingOrder);
}

const std::string& Sorted::SortingLayerName() const {
  return Project::SortingLayerName(sortingLayer.place);
}

DrawOrder DrawOrder::Of(const Sorted& renderer) {
  return GroupPlace(&renderer.GetObject()).Then(renderer);
}

DrawOrder DrawOrder::Of(const SceneObject& object) {
  std::optional<DrawOrder> topmost;
  FindTopmost(object, topmost);
  return topmost ? *topmost : GroupPlace(&object).Then(SortingLayer().place, 0, object);
}

DrawOrder DrawOrder::Then(const Sorted& member) const {
  return Then(member.SortingLayerPlace(), member.SortingOrder(), member.GetObject());
}

DrawOrder DrawOrder::Inside(const SortingGroup& group) const {
  const SortingGroup::Scope scope = group.GetScope();
  // Starting from an empty place drops all that the groups above have given.
  if (scope == SortingGroup::Scope::scene) return DrawOrder().Then(group);
  // The last key is kept for the renderer: groups nested deeper than that count as one.
  const bool hasRoom = keys[keys.size() - 2] == 0;
  return scope == SortingGroup::Scope::nested && hasRoom ? Then(group) : *this;
}

DrawOrder DrawOrder::Then(int layer, int order, const SceneObject& object) const {
  // Flipping the sign bit makes signed orders compare correctly as unsigned: -1 becomes
  // 0x7FFFFFFF, just below 0 at 0x80000000. The layer takes the highest bits, plus 1 so that no
  // used key is 0, the mark of a free one.
  const std::uint64_t unsignedOrder = static_cast<std::uint32_t>(order) ^ 0x8000'0000u;
  DrawOrder place = *this;
  *std::find(place.keys.begin(), place.keys.end() - 1, 0u) =
      static_cast<std::uint64_t>(layer + 1) << 56 | unsignedOrder << 24 |
      static_cast<std::uint64_t>(object.TreeOrder());
  return place;
}
