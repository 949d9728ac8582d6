#pragma once

#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/rect_element.h"
#include "ui/controls/sorter.h"

/// Stacks a panel's child rectangles upwards: the first is the lowest, or with `inverse` the last.
/// Children tagged "IgnoreLayout" take no part.
class VerticalSorter2 final : public Sorter {
 public:
  enum class SortingPivot { Bottom, Middle, Top };
  friend constexpr auto EnumNames(SortingPivot) { return Names("Bottom", "Middle", "Top"); }
  using Content = std::vector<Ref<RectElement>>;

  void Describe(Fields& fields) override;

  void Sort(bool ignoreActiveState) override;
  /// With `inverse`, this reverses `content`.
  void Sort(Content& content);

  /// The height of the stack at the last sort.
  float height() const { return stackHeight; }
  /// The height that the stack would have: of the active children, or of these.
  float GetHeight();
  float GetHeight(const Content& content) const;
  /// The local y of each, from the lowest up. With `inverse`, this reverses `content`.
  std::vector<float> GetContentLocalPos();
  std::vector<float> GetContentLocalPos(Content& content);

  /// The lowest child's bottom edge, from the panel's centre.
  float GetStartPos(const Content& content);
  /// The local y that puts the bottom edge of `target` at `pos` from the panel's centre.
  float ConvertPosToPivoted(float pos, const RectElement& target);
  float GetChilHeightInMySpace(const RectElement& child) const;

 private:
  RectElement& Panel();
  Content Children(bool ignoreActiveState) const;

  float paddingStart = 0;
  float paddingEnd = 0;
  SortingPivot sortingPivot = SortingPivot::Middle;
  bool autoItemHeight = true;
  float itemHeight = 100;
  float spacing = 0;
  bool autoSizeRectTransform = false;
  float minHeight = 0;
  bool inverse = false;
  Ref<RectElement> m_rectTransform;
  float stackHeight = 0;
};
