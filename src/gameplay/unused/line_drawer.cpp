/*
 * A press empties the line and lays its first point; while it is held, each frame offers the
 * pointer's position to `Extend`, which adds at most one point. The first renderer is also the
 * record of the line: the last point and the length are read back from it, so `lineRenderers` must
 * hold at least one.
 */
#include "gameplay/unused/line_drawer.h"

#include "gameplay/chalk/ink.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/fields.h"

void LineDrawer::Describe(Fields& fields) {
  fields("minDistance", minDistance)("shadowOffset", shadowOffset)("lineRenderers", lineRenderers);
  fields("shadowLineRenderer", shadowLineRenderer)("edgeCollider", edgeCollider);
  fields("maxLength", maxLength);
}

void LineDrawer::ResetLine(Vec2 start) {
  for (const Ref<LineRenderer>& line : lineRenderers) line->positions.clear();
  shadowLineRenderer->positions.clear();
  // The collider begins as an edge between two equal points, so after a press it holds three
  // points where the renderers hold one.
  if (edgeCollider) edgeCollider->SetPoints({start, start});
  isMaxLengthReached = false;
  lengthLeft = maxLength;
}

void LineDrawer::AddPoint(Vec2 point) {
  for (const Ref<LineRenderer>& line : lineRenderers) line->positions.emplace_back(point, 0);
  shadowLineRenderer->positions.emplace_back(point + shadowOffset, 0);
  if (edgeCollider) {
    std::vector<Vec2> points = edgeCollider->Points();
    points.push_back(point);
    edgeCollider->SetPoints(points);
  }
  // Measured afresh over the whole line: of 10 units with 4 drawn, 6 are left.
  lengthLeft = maxLength - LengthThrough(lineRenderers.at(0)->positions, std::identity());
}

void LineDrawer::OnFrame() {
  const Vec2 pointer = Input::PointerWorldPosition();
  if (Input::WasPressed()) {
    ResetLine(pointer);
    AddPoint(pointer);
  } else if (Input::IsHeld() && !isMaxLengthReached) {
    Extend(pointer);
  }
}

void LineDrawer::Extend(Vec2 point) {
  const std::vector<Vec3>& drawn = lineRenderers.at(0)->positions;
  if (drawn.empty()) return;  // The press came before this component.
  if (const auto step = StepTowards(drawn.back(), point, minDistance, lengthLeft)) {
    // Once set, this keeps `OnFrame` from extending until the next `ResetLine`.
    isMaxLengthReached = step->usesUpInk;
    AddPoint(step->point);
  }
}
