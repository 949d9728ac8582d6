/*
 * Turns pointer, wheel and back key reports, which may come at any time, into one steady picture
 * per frame. The `Feed` functions only queue or count; `BeginFrame` moves a share of that into the
 * current fields, which the queries read. It must therefore run before anything in the frame asks
 * about input. All of it lives in one shared `State`.
 */
#include "platform/input/input.h"

#include <vector>

#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace {

struct PointerReport {
  enum Kind { move, press, release, leave, cancel } kind;
  Vec2 point{0};
};

struct State {
  std::vector<PointerReport> waiting;
  int waitingBacks = 0;
  float waitingWheel = 0;
  std::vector<Action<>> backCaptors;

  Vec2 position{0};
  float wheel = 0;
  bool present = false, held = false, pressed = false, released = false, cancelled = false;
  bool back = false;
};

State& Current() { return Immortal<State>(); }

void Apply(State& state, const PointerReport& report) {
  // Leaving and cancelling carry no point, so `position` keeps the last one known.
  state.present = report.kind != PointerReport::leave && report.kind != PointerReport::cancel;
  if (state.present) state.position = report.point;
  // A second press while one is held changes nothing, and does not end the frame's share of
  // reports.
  state.pressed = report.kind == PointerReport::press && !state.held;
  state.cancelled = report.kind == PointerReport::cancel && state.held;
  // Leaving the view while held counts as a release; a cancel does not.
  state.released =
      (report.kind == PointerReport::release || !state.present) && state.held && !state.cancelled;
  // After a press this sets `held`, and after a release or cancel it clears it. Plain moves leave
  // it alone.
  if (state.pressed || state.released || state.cancelled) state.held = state.pressed;
}

void OfferBackToCaptors(State& state) {
  std::erase_if(state.backCaptors, std::logical_not());
  if (state.backCaptors.empty()) return;
  // Cleared before the handler runs, so `WasBackPressed` is false even inside it.
  state.back = false;
  // A copy, because the handler may call `CaptureBack`, which changes the vector.
  const Action<> captor = state.backCaptors.back();
  RunGuarded(nullptr, captor);
}

}  // namespace

namespace Input {

Vec2 PointerPosition() { return Current().position; }

Vec2 PointerWorldPosition() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->ScreenToWorld(PointerPosition()) : Vec2(0);
}

bool IsPointerPresent() { return Current().present; }
bool WasPressed() { return Current().pressed; }
bool IsHeld() { return Current().held; }
bool WasReleased() { return Current().released; }
bool WasCancelled() { return Current().cancelled; }
float WheelDelta() { return Current().wheel; }
bool WasBackPressed() { return Current().back; }

void CaptureBack(Action<> handler) {
  std::erase_if(Current().backCaptors, std::logical_not());
  Current().backCaptors.push_back(std::move(handler));
}

void FeedMove(Vec2 point) { Current().waiting.push_back({PointerReport::move, point}); }
void FeedPress(Vec2 point) { Current().waiting.push_back({PointerReport::press, point}); }
void FeedRelease(Vec2 point) { Current().waiting.push_back({PointerReport::release, point}); }
void FeedLeave() { Current().waiting.push_back({PointerReport::leave}); }
void FeedCancel() { Current().waiting.push_back({PointerReport::cancel}); }
void FeedWheel(float notches) { Current().waitingWheel += notches; }
void FeedBack() { ++Current().waitingBacks; }

void BeginFrame() {
  State& state = Current();
  state.wheel = std::exchange(state.waitingWheel, 0);
  state.back = state.waitingBacks > 0;
  if (state.back) {
    --state.waitingBacks;
    OfferBackToCaptors(state);
  }

  state.pressed = state.released = state.cancelled = false;
  auto next = state.waiting.begin();
  // Stops after the first press, release or cancel. With move, press, move, release waiting, one
  // frame takes the first two and the next frame the others, so a quick tap is still seen as held
  // for a frame.
  while (next != state.waiting.end() && !state.pressed && !state.released && !state.cancelled) {
    Apply(state, *next++);
  }
  state.waiting.erase(state.waiting.begin(), next);
}

}  // namespace Input
