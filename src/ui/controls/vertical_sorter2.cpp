/*
 * Stacks children by working out the total height first, then the bottom edge of the first child,
 * and then adding each height and the spacing on the way up. Edges are measured from the panel's
 * centre and turned into pivot positions last. Only y is changed; each child keeps its x.
 */
#include "ui/controls/vertical_sorter2.h"

#include <algorithm>

#include "foundation/utils/scene_objects.h"

void VerticalSorter2::Describe(Fields& fields) {
  fields("paddingStart", paddingStart)("paddingEnd", paddingEnd)("sortingPivot", sortingPivot);
  fields("autoItemHeight", autoItemHeight)("itemHeight", itemHeight)("spacing", spacing);
  fields("autoSizeRectTransform", autoSizeRectTransform)("minHeight", minHeight);
  fields("inverse", inverse)("m_rectTransform", m_rectTransform);
}

void VerticalSorter2::Sort(bool ignoreActiveState) {
  Content content = Children(ignoreActiveState);
  Sort(content);
}

void VerticalSorter2::Sort(Content& content) {
  // The height must be stored, and the panel resized, before the positions are computed, since
  // `GetStartPos` reads both.
  stackHeight = GetHeight(content);
  if (autoSizeRectTransform) Panel().SetSizeDelta({Panel().SizeDelta().x, stackHeight});
  // This call may reverse `content`, and the positions follow the reversed order, so both lists
  // still match index by index below.
  const std::vector<float> positions = GetContentLocalPos(content);
  for (std::size_t i = 0; i < content.size(); ++i) {
    content[i]->SetLocalPosition(Vec2(content[i]->LocalPosition().x, positions[i]));
  }
}

float VerticalSorter2::GetHeight() { return GetHeight(Children(false)); }

float VerticalSorter2::GetHeight(const Content& content) const {
  // There is one gap fewer than there are children: three of height 100 with spacing 10 and
  // paddings of 5 make 10 + 20 + 300 = 330.
  float total = paddingStart + paddingEnd + spacing * (static_cast<float>(content.size()) - 1);
  for (const Ref<RectElement>& child : content) total += GetChilHeightInMySpace(*child);
  return std::max(total, minHeight);
}

std::vector<float> VerticalSorter2::GetContentLocalPos() {
  Content content = Children(false);
  return GetContentLocalPos(content);
}

std::vector<float> VerticalSorter2::GetContentLocalPos(Content& content) {
  if (inverse) std::ranges::reverse(content);
  std::vector<float> positions;
  float bottom = GetStartPos(content);
  for (const Ref<RectElement>& child : content) {
    positions.push_back(ConvertPosToPivoted(bottom, *child));
    bottom += GetChilHeightInMySpace(*child) + spacing;
  }
  return positions;
}

// `stackHeight` comes from the last sort, not from the argument. With a start padding of 5, a
// panel of 400 and a stack of 330, Bottom gives 5 - 200 = -195 and Middle 5 - 165 = -160.
float VerticalSorter2::GetStartPos(const Content&) {
  const float half = Panel().SizeDelta().y / 2;
  if (sortingPivot == SortingPivot::Bottom) return paddingStart - half;
  if (sortingPivot == SortingPivot::Middle) return paddingStart - stackHeight / 2;
  return half - stackHeight + paddingEnd;
}

float VerticalSorter2::ConvertPosToPivoted(float pos, const RectElement& target) {
  // Local positions count from the panel's pivot, so this is the way from there to its centre:
  // pivot 1 and height 400 give -200. A child of height 100 with pivot 0.5 and its bottom edge at
  // -160 then lands at 50 - 160 - 200 = -310.
  const float centre = (0.5f - Panel().Pivot().y) * Panel().SizeDelta().y;
  return target.Pivot().y * target.SizeDelta().y * target.LocalScale().y + pos + centre;
}

float VerticalSorter2::GetChilHeightInMySpace(const RectElement& child) const {
  return autoItemHeight ? child.SizeDelta().y * child.LocalScale().y : itemHeight;
}

RectElement& VerticalSorter2::Panel() {
  if (!m_rectTransform) m_rectTransform = GetComponent<RectElement>();
  return *m_rectTransform;
}

VerticalSorter2::Content VerticalSorter2::Children(bool ignoreActiveState) const {
  return Utils::GetChildren<RectElement>(GetTransform(), true, ignoreActiveState);
}
