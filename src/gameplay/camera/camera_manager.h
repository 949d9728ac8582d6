#pragma once

#include "platform/core/event.h"

class Camera;

/// Knows the camera that canvases draw with, across scene changes.
class CameraManager {
 public:
  /// The stored camera or, once that has gone, the scene's main one.
  static Ref<Camera> cam();
  /// Stores the camera and raises `OnCamChanged`.
  static void SetCam(Ref<Camera> camera);
  static Event<Ref<Camera>>& OnCamChanged();
  /// Publishes the new scene's main camera.
  static void OnSceneChanged();
};
