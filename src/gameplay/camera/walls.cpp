/*
 * Sizes and centres four box colliders from the main view.
 */
#include "gameplay/camera/walls.h"

#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace {

void Place(BoxCollider& wall, Vec2 size, Vec2 center) {
  wall.SetSize(size);
  wall.SetOffset(center);
}

}  // namespace

void Walls::Describe(Fields& fields) {
  fields("offset", offset)("left", left)("right", right)("top", top)("bottom", bottom);
}

void Walls::SetWalls() {
  const Vec2 view = Camera::MainView().Size();
  // For a 10 by 20 view and an offset of 1, the upright walls are 22 tall at x = ±5.5 and the
  // level ones 10 long at y = ±10.5, which closes the corners.
  const Vec2 reach = (view + offset) / 2.f;
  const Vec2 upright(1, view.y + 1 + offset);
  const Vec2 level(view.x - 1 + offset, 1);
  Place(*left, upright, {-reach.x, 0});
  Place(*right, upright, {reach.x, 0});
  Place(*top, level, {0, reach.y});
  Place(*bottom, level, {0, -reach.y});
}
