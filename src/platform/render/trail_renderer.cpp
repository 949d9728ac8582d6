/*
 * Leaves time-stamped marks where the object has been and draws a ribbon back along them.
 * OnLateFrame drops old marks and adds new ones at the end; Draw only reads them, walking from the
 * object's present place back to the oldest.
 */
#include "platform/render/trail_renderer.h"

#include "platform/core/clock.h"
#include "platform/render/stroke.h"
#include "platform/scene/fields.h"

namespace {

constexpr float leastStep = 0.08f;  // World units.
constexpr std::size_t maxMarks = 96;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("time", time)("startWidth", startWidth)("endWidth", endWidth);
  fields("sprite", sprite)("colorGradient", colorGradient);
}

void TrailRenderer::OnEnable() {
  marks.clear();
  marks.reserve(maxMarks);
}

void TrailRenderer::OnLateFrame() {
  const Mark now{GetTransform().LocalToWorld().origin, Clock::GameTime()};
  // One mark that is too old is kept: the tail slides from it towards the next.
  while (marks.size() == maxMarks || (marks.size() > 1 && now.time - marks[1].time > time)) {
    // Making room here, before the push below, keeps the list within its reserved capacity.
    marks.erase(marks.begin());
  }
  if (marks.empty() || glm::distance(marks.back().position, now.position) > leastStep) {
    marks.push_back(now);
  }
}

void TrailRenderer::Draw(DrawList& list) {
  const double now = Clock::GameTime();
  if (marks.size() < 2 || now - marks.back().time >= time) return;

  Vec2 newer = list.GetTransform().origin;
  // The marks are world positions, so the object's own transform must go, but only after its
  // origin is taken as the head.
  list.SetTransform({});
  Stroke stroke(list, sprite);
  const auto add = [&](Vec2 position, float age) {
    stroke.Add({position, glm::mix(startWidth, endWidth, age) / 2, colorGradient.Evaluate(age)});
  };
  add(newer, 0);
  float newerAge = 0;
  for (auto mark = marks.rbegin(); mark != marks.rend() && newerAge < 1; ++mark) {
    const float age = static_cast<float>(now - mark->time) / time;
    // Cuts the last piece where age reaches 1. From newerAge 0.8 to age 1.2, reach is 0.2 / 0.4,
    // so the ribbon ends halfway to that mark.
    const float reach = age > 1 ? (1 - newerAge) / (age - newerAge) : 1;
    add(glm::mix(newer, mark->position, reach), std::min(age, 1.f));
    newer = mark->position;
    newerAge = age;
  }
  stroke.Draw();
}
