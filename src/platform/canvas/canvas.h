#pragma once

#include "platform/render/camera.h"
#include "platform/render/sorting.h"

/// The root of a piece of interface. It lies in the world, over its camera's view, so the world
/// positions of what it holds are in world units. Inside, it measures 1080 by 1920, and more on one
/// side where the screen has another shape. Its object is a rectangle: `"anchor": [0, 0, 1, 1]`.
///
/// A canvas under another keeps its own rectangle, and sorts on its own only with
/// `overrideSorting`.
class Canvas final : public SortingGroup {
 public:
  static constexpr Vec2 referenceSize{1080, 1920};

  void Describe(Fields& fields) override;
  Scope GetScope() const override;

  /// The camera that was set or, when that is gone, the main one.
  Ref<Camera> WorldCamera() const;
  void SetWorldCamera(Ref<Camera> camera);
  void SetOverrideSorting(bool value) { overrideSorting = value; }

  /// For the engine: lays every canvas over its camera's present view.
  static void FitAll();

 private:
  void OnReset() override;
  void OnValidate() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;
  bool IsRoot() const;
  void Fit();
  void Cover(const Rect& view) const;

  bool overrideSorting = false;
  Ref<Camera> worldCamera;
  Rect fittedView;
  std::uint32_t fittedVersion = 0;
};
