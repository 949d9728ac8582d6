/*
 * Searches and counts children in the scene tree, retires objects, tests visibility and edits
 * animation curves. The tree helpers read the children through the transform's object, and the
 * count looks at direct children while the name search descends.
 */
#include "foundation/utils/scene_objects.h"

#include <algorithm>

#include "platform/canvas/layout_element.h"
#include "platform/render/camera.h"
#include "platform/tween/animation_clip.h"

namespace Utils {

// A child without a layout element counts whenever it is active.
int GetActiveChildCount(const Transform& transform, bool checkIgoneLayoutElement) {
  const auto counts = [&](const std::unique_ptr<SceneObject>& child) {
    const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
    return child->IsActive() && !(checkIgoneLayoutElement && element && element->ignoreLayout);
  };
  return static_cast<int>(std::ranges::count_if(transform.GetObject().Children(), counts));
}

// The starting transform itself is not tested. A child's whole subtree is searched before its next
// sibling, and an empty reference means no match.
Ref<Transform> FindChildRecursive(const Transform& transform, std::string_view name) {
  for (const auto& child : transform.GetObject().Children()) {
    if (child->Name() == name) return child->GetTransform();
    if (const Ref<Transform> found = FindChildRecursive(child->GetTransform(), name)) return found;
  }
  return {};
}

void DestroyMe(SceneObject& go) {
  go.SetActive(false);
  go.Destroy();
}

// The viewport runs from 0 to 1 on both axes, whatever the screen's resolution.
bool PointIsVisibleToCamera(Vec2 point, const Camera& camera) {
  return Rect{Vec2(0), Vec2(1)}.Contains(camera.WorldToViewport(point));
}

void ChangeKey(AnimationCurve& curve, int keyIndex, float newValue) {
  curve.keys.at(keyIndex).value = newValue;
}

void UpdateRectTransformStartKeys(AnimationClip& clip, const std::string& path,
                                  const std::array<AnimationCurve, 5>& curves) {
  using enum AnimationClip::Property;
  // This order pairs each property with the curve at the same index, so callers must supply their
  // curves in it.
  const std::array properties = {anchoredX, anchoredY, scaleX, scaleY, scaleZ};
  for (std::size_t i = 0; i < curves.size(); ++i) clip.curves[{path, properties[i]}] = curves[i];
}

}  // namespace Utils
