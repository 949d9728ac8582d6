#pragma once

#include "platform/scene/component.h"

class Camera;
class Canvas;

/// Keeps its object's canvas on the current camera, and puts it above the canvases made before it.
class CanvasCameraSetter final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetCamera(Ref<Camera> camera);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool setSortingOrder = true;
  Ref<Canvas> canvas;
};
