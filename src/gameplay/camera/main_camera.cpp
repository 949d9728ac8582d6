/*
 * Sets the camera's depth when enabled, and enlarges the view if the first basket found reaches
 * below the top of the booster buttons.
 */
#include "gameplay/camera/main_camera.h"

#include "foundation/utils/values.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"

void MainCamera::Describe(Fields& fields) { fields("camera", camera)("z", z); }

void MainCamera::OnEnable() {
  GetTransform().SetLocalPosition(Utils::Set(GetTransform().LocalPosition(), {.z = z}));
}

void MainCamera::FitSize() {
  const Ref<Basket> basket = Scenes::FindFirst<Basket>();
  if (!basket) return;
  const float barTop = GameplayManager::instance->BoosterButtonsTop()->Position().y;
  // With the bar's top at -6 and the basket's lower edge at -7, the overlap is 1, so a half height
  // of 10 becomes 12.
  const float overlap = barTop - basket->Front()->WorldBounds().min.y;
  if (overlap > 0) camera->SetHalfHeight(camera->HalfHeight() + 2 * overlap);
}
