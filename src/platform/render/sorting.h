#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

/// One of the project's sorting layers, "Default" unless told otherwise. In content: its name.
struct SortingLayer {
  SortingLayer();
  /// Throws for a name that the project does not list.
  static SortingLayer Named(std::string_view name);

  int place;  // From the back.
};

/// A component with a place in the draw order: the fields `sortingLayer` and `sortingOrder`.
class Sorted : public Component {
 public:
  void Describe(Fields& fields) override;

  int SortingLayerPlace() const { return sortingLayer.place; }
  const std::string& SortingLayerName() const;
  void SetSortingLayerName(std::string_view name) { sortingLayer = SortingLayer::Named(name); }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }

 private:
  SortingLayer sortingLayer;
  int sortingOrder = 0;
};

/// While enabled, makes everything on and under its object take one place in the draw order: the
/// group's. Their own layers and orders then count only among themselves.
class SortingGroup : public Sorted {
 public:
  enum class Scope {
    none,    ///< As if there were no group.
    nested,  ///< Sorted within the group above it, if there is one.
    scene,   ///< Sorted against the whole scene, whatever is above it.
  };

  virtual Scope GetScope() const { return IsEnabled() ? Scope::nested : Scope::none; }
};

/// A place in the one order that decides both what is drawn on top and what a press hits: sorting
/// layer, sorting order, then tree order, group by group. The greater is on top.
class DrawOrder {
 public:
  /// The place of a renderer on an active object.
  static DrawOrder Of(const Sorted& renderer);
  /// The place of an active object, such as a collider's: that of the topmost renderer on or under
  /// it, or else where a renderer with default settings would be.
  static DrawOrder Of(const SceneObject& object);

  /// Taking this as the place of the group around `member`, the place of `member`.
  DrawOrder Then(const Sorted& member) const;
  /// Taking this as the place of the group around `group`, the place that its members share.
  DrawOrder Inside(const SortingGroup& group) const;

  auto operator<=>(const DrawOrder&) const = default;

 private:
  DrawOrder Then(int layer, int order, const SceneObject& object) const;

  // One key for each level of grouping, outermost first; 0 where there is none.
  std::array<std::uint64_t, 6> keys{};
};
