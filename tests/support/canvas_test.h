#pragma once

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/window/display.h"
#include "support/engine_test.h"
#include "support/pointer.h"

/// An engine with a camera that sees 24 world units of height, so 80 canvas units to each, in
/// black.
class CanvasTest : public EngineTest {
 protected:
  /// A canvas on the layer "UI" with these children, written without the list's brackets.
  static Ref<SceneObject> BuildCanvas(std::string_view children) {
    return Build(fmt::format(
        R"({{"anchor": [0, 0, 1, 1], "Canvas": {{"sortingLayer": "UI"}}, "children": [{}]}})",
        children));
  }

  /// The pixel at a world point.
  Color At(const Picture& picture, Vec2 world) const {
    const Vec2 screen = camera->WorldToScreen(world);
    return picture.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  Ref<Camera> camera = Build(R"({"Camera": {}})")->GetComponent<Camera>();
};

MATCHER_P(IsCloseTo, wanted, "") { return glm::distance(Vec2(arg), Vec2(wanted)) < 0.01f; }
