#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

struct AnimationCurve;
class AnimationClip;
class Camera;

/// Scene objects and their animation.
namespace Utils {

/// Each direct child's `T`, in order; an empty entry for a child without one. Children tagged
/// "IgnoreLayout" and inactive ones are left out unless the flags say otherwise.
template <class T>
std::vector<Ref<T>> GetChildren(const Transform& transform, bool checkIgoneLayoutElement = true,
                                bool ignoreActiveState = false) {
  std::vector<Ref<T>> found;
  for (const auto& child : transform.GetObject().Children()) {
    if (checkIgoneLayoutElement && child->Tag() == "IgnoreLayout") continue;
    if (ignoreActiveState || child->IsActive()) found.push_back(child->GetComponent<T>());
  }
  return found;
}

/// With the flag, children whose layout element ignores layout do not count.
int GetActiveChildCount(const Transform& transform, bool checkIgoneLayoutElement);

/// The first descendant of that name, depth first.
Ref<Transform> FindChildRecursive(const Transform& transform, std::string_view name);

/// Deactivates it now, and destroys it.
void DestroyMe(SceneObject& go);

bool PointIsVisibleToCamera(Vec2 point, const Camera& camera);

/// Replaces one key's value, keeping its time and tangents.
void ChangeKey(AnimationCurve& curve, int keyIndex, float newValue);

/// Binds the curves to the anchored x and y and the scale's x, y and z of the rectangle at `path`.
void UpdateRectTransformStartKeys(AnimationClip& clip, const std::string& path,
                                  const std::array<AnimationCurve, 5>& curves);

}  // namespace Utils
