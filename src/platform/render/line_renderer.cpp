/*
 * Strings all positions into one stroke, each point given half the width and the same colour.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/stroke.h"
#include "platform/scene/fields.h"

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("positions", positions)("width", width)("color", color)("useWorldSpace", useWorldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  // World positions need the object's transform out of the way.
  if (useWorldSpace) list.SetTransform({});
  Stroke stroke(list, {});
  for (const Vec2 position : positions) stroke.Add({position, width / 2, color});
  stroke.Draw();
}
