/*
 * Holds the current camera and its change event in one registry, whose constructor also subscribes
 * to scene loads. Each load goes through SetCam, which stores the main camera and then tells the
 * listeners.
 */
#include "gameplay/camera/camera_manager.h"

#include "gameplay/flow/scene_transition_manager.h"
#include "platform/core/immortal.h"
#include "platform/render/camera.h"

namespace {

struct Registry {
  Registry() {
    SceneTransitionManager::OnAfterSceneLoaded.AddListener(&CameraManager::OnSceneChanged);
  }

  Ref<Camera> camera;
  Event<Ref<Camera>> changed;
};

}  // namespace

Ref<Camera> CameraManager::cam() {
  Ref<Camera>& camera = Immortal<Registry>().camera;
  // This refill raises no event.
  if (!camera) camera = Camera::Main();
  return camera;
}

void CameraManager::SetCam(Ref<Camera> camera) {
  // Stored before the event, so a listener that calls cam() already gets the new camera.
  Immortal<Registry>().camera = camera;
  OnCamChanged().Raise(camera);
}

Event<Ref<Camera>>& CameraManager::OnCamChanged() { return Immortal<Registry>().changed; }

void CameraManager::OnSceneChanged() { SetCam(Camera::Main()); }
