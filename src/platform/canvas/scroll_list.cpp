/*
 * Moves the content by a single number, its offset, which rests between 0 and `MaxOffset`. A drag
 * sets the offset directly and measures a velocity; a wheel turn only stores travel. Once no drag
 * is on, `OnLateFrame` spends both and pulls any overshoot back. All movement goes through
 * `MoveTo`.
 */
#include "platform/canvas/scroll_list.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

namespace {

// Lengths are canvas units; rates are per second.
constexpr float friction = 3;
constexpr float springRate = 14;
constexpr float velocitySmoothing = 20;
constexpr float longestStretch = 300;
constexpr float wheelStep = 180;
constexpr float restingSpeed = 10;
constexpr float coastingSpeed = 300;

/// The share of something that fades at `rate` which is left after this frame.
float Remaining(float rate) { return std::exp(-rate * Clock::DeltaTime()); }

}  // namespace

void ScrollList::Describe(Fields& fields) { fields("content", content); }

float ScrollList::Offset() const {
  const float top = content->LocalPosition().y + content->LocalRect().max.y;
  return top - GetComponent<RectElement>()->LocalRect().max.y;
}

float ScrollList::MaxOffset() const {
  // Content shorter than the list gives 0, which also keeps the bounds of the clamp in `Overshoot`
  // in order.
  return std::max(0.f, content->Size().y - GetComponent<RectElement>()->Size().y);
}

bool ScrollList::IsCoasting() const { return std::abs(velocity) > coastingSpeed; }

void ScrollList::OnDragBegin(const PointerData& pointer) {
  dragging = true;
  velocity = wheelTravel = 0;
  grip = Offset() - LocalY(pointer);
}

void ScrollList::OnDrag(const PointerData& pointer) {
  const float wanted = grip + LocalY(pointer);
  const float pull = Overshoot(wanted);
  // The pull meets growing resistance: 300 units beyond the end show as 150, and no pull shows as
  // much as `longestStretch`.
  const float offset = wanted - pull + pull * longestStretch / (longestStretch + std::abs(pull));
  if (Clock::DeltaTime() > 0) {
    const float speed = (offset - Offset()) / Clock::DeltaTime();
    velocity = glm::mix(speed, velocity, Remaining(velocitySmoothing));
  }
  MoveTo(offset);
}

void ScrollList::OnWheel(float notches) {
  const float goal = Offset() + wheelTravel - notches * wheelStep;
  // Only travel that ends in range is kept: at offset 100, one notch aims for -80, so -100 is
  // stored and the list stops at 0.
  wheelTravel = goal - Overshoot(goal) - Offset();
  velocity = 0;
}

void ScrollList::OnDisable() {
  dragging = false;
  velocity = wheelTravel = 0;
}

void ScrollList::OnLateFrame() {
  if (dragging || !content) return;
  // Exponential easing alone would never arrive, so the last unit is taken in one step.
  const float wheeled = wheelTravel * (std::abs(wheelTravel) < 1 ? 1 : 1 - Remaining(springRate));
  wheelTravel -= wheeled;
  const float offset = Offset() + wheeled + velocity * Clock::DeltaTime();

  const float beyond = Overshoot(offset);
  // Beyond an end, speed fades much faster, so that the spring wins over the fling.
  velocity *= Remaining(beyond == 0 ? friction : 2 * springRate);
  if (std::abs(velocity) < restingSpeed) velocity = 0;
  MoveTo(offset - beyond * (std::abs(beyond) < 1 ? 1 : 1 - Remaining(springRate)));
}

void ScrollList::MoveTo(float offset) {
  content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, offset - Offset()));
}

float ScrollList::Overshoot(float offset) const {
  return offset - std::clamp(offset, 0.f, MaxOffset());
}

float ScrollList::LocalY(const PointerData& pointer) const {
  return GetTransform().InverseTransformPoint(pointer.worldPosition).y;
}
