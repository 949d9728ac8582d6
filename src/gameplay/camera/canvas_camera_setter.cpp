/*
 * Points a canvas at the current camera on creation and again at each change, until it is
 * destroyed.
 */
#include "gameplay/camera/canvas_camera_setter.h"

#include "foundation/utils/listeners.h"
#include "gameplay/camera/camera_manager.h"
#include "platform/canvas/canvas.h"
#include "ui/popups/popup.h"

void CanvasCameraSetter::Describe(Fields& fields) { fields("setSortingOrder", setSortingOrder); }

void CanvasCameraSetter::OnCreate() {
  canvas = GetComponent<Canvas>();
  // The counter is shared with popups. At 5, this canvas takes 5 and the next taker gets 6.
  if (setSortingOrder) canvas->SetSortingOrder(Popup::order++);
  // SetCamera runs at once here, so canvas must already be set.
  Utils::AddListenerAndExecute(CameraManager::OnCamChanged(),
                               {this, &CanvasCameraSetter::SetCamera}, CameraManager::cam());
}

void CanvasCameraSetter::OnDestroy() {
  CameraManager::OnCamChanged().RemoveListener({this, &CanvasCameraSetter::SetCamera});
}

void CanvasCameraSetter::SetCamera(Ref<Camera> camera) { canvas->SetWorldCamera(camera); }
