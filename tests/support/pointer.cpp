/*
 * Turns world points into screen points through the main camera, feeds them to the input layer and
 * runs a frame of a sixtieth of a second after each, so a tap spans two frames.
 */
#include "support/pointer.h"

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace Pointer {
namespace {

void Step(void (*feed)(Vec2), Vec2 screenPoint) {
  feed(screenPoint);
  Engine::Frame(1.0 / 60);
}

}  // namespace

void Press(Vec2 world) { Step(Input::FeedPress, Camera::Main()->WorldToScreen(world)); }
void Move(Vec2 world) { Step(Input::FeedMove, Camera::Main()->WorldToScreen(world)); }
void Release() { Step(Input::FeedRelease, Input::PointerPosition()); }

void Tap(Vec2 world) {
  Press(world);
  Release();
}

void Tap(std::string_view name) { Tap(Vec2(Scenes::FindObject(name)->GetTransform().Position())); }

}  // namespace Pointer
