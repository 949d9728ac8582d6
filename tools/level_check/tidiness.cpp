#include <fmt/format.h>

#include "gameplay/baskets/basket.h"
#include "gameplay/dispensers/dispenser_base.h"
#include "gameplay/screws/screw_hole.h"
#include "level_check/level_check.h"
#include "level_check/supply.h"
#include "platform/input/hit_test.h"
#include "platform/input/pointer_handlers.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/project.h"
#include "platform/scene/scenes.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace LevelCheck {
namespace {

// What every screen shows, between the booster bar and the top row of the interface.
const Rect clearView{{-6.75f, -7.8f}, {6.75f, 10.2f}};
constexpr float usualHalfHeight = 12;
// Boards, rails and frames are drawn in these orders. They have no collider, but must be in view.
constexpr int firstBackdropOrder = -20, lastBackdropOrder = -11;

/// The object at the top of the scene: one line of the level's file.
const SceneObject& PieceOf(const Component& component) {
  const SceneObject* object = &component.GetObject();
  while (object->Parent()) object = object->Parent();
  return *object;
}

bool IsOfFrame(const Component& component) { return PieceOf(component).Name() == "LevelFrame"; }

std::string Named(const Component& component) {
  const Vec2 at = component.GetTransform().Position();
  return fmt::format("{} at ({:.1f}, {:.1f})", component.Path(), at.x, at.y);
}

/// Fixed pieces may be joined into shapes.
bool IsScenery(const Collider& collider) {
  return !collider.AttachedBody() && !PieceOf(collider).GetComponent<DispenserBase>();
}

bool IsOnLayer(const Collider& collider, std::string_view layer) {
  return collider.GetObject().Layer() == Project::FindLayer(layer);
}

bool MayOverlap(const Collider& a, const Collider& b) {
  const auto holds = [](const Collider& screw, const Collider& plank) {
    return PieceOf(screw).GetComponent<ScrewHole>() && IsOnLayer(plank, "ScrewedObstacle");
  };
  return &PieceOf(a) == &PieceOf(b) || (IsScenery(a) && IsScenery(b)) || holds(a, b) || holds(b, a);
}

Problem FindOverlap(const Collider& collider) {
  const std::uint32_t layers = Project::CollidingLayers(collider.GetObject().Layer());
  for (const Collider* other : Physics::OverlapCollider(collider, layers)) {
    if (other->IsSolid() && !IsOfFrame(*other) && !MayOverlap(collider, *other)) {
      return fmt::format("{} overlaps {}", Named(collider), Named(*other));
    }
  }
  return std::nullopt;
}

bool IsInView(const Rect& bounds) {
  return clearView.Contains(bounds.min) && clearView.Contains(bounds.max);
}

/// Whether a press somewhere on the collider reaches its object.
bool IsReachable(const Collider& collider) {
  const Rect bounds = collider.Bounds();
  for (const float x : {0.5f, 0.3f, 0.7f}) {
    for (const float y : {0.5f, 0.3f, 0.7f}) {
      const Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
      if (clearView.Contains(point) && HitTest(point).receiver == collider.GetObject()) return true;
    }
  }
  return false;
}

Problem CheckCollider(const Collider& collider) {
  if (IsOfFrame(collider) || !collider.IsEnabled()) return std::nullopt;
  // A tube answers only while the enlarger is in use, and a screw may wait under a plank.
  const SceneObject& piece = PieceOf(collider);
  const bool mustAnswer = collider.GetComponent<ColliderPointerHandler>() &&
                          !piece.GetComponent<Basket>() && !piece.GetComponent<ScrewHole>();
  if (mustAnswer && !IsReachable(collider)) return Named(collider) + " cannot be pressed";
  if (!collider.IsSolid()) return std::nullopt;
  // A dispenser's pipe runs out of the view by design.
  if (!piece.GetComponent<DispenserBase>() && !IsInView(collider.Bounds())) {
    return Named(collider) + " is outside the field";
  }
  return FindOverlap(collider);
}

Problem CheckColors() {
  std::map<int, int> tubes;
  for (const auto& basket : Scenes::FindAll<Basket>()) ++tubes[basket->ColorIndex()];
  if (tubes.empty()) return "there is no tube";
  std::map<int, int> balls = BallsByColor();
  for (const auto& [color, count] : balls) {
    if (!tubes.contains(color)) return fmt::format("colour {} has no tube", color);
  }
  for (const auto& [color, count] : tubes) {
    if (balls[color] <= count) return fmt::format("colour {} has no ball to spare", color);
  }
  return std::nullopt;
}

}  // namespace

Problem Tidy(Player& player, int level) {
  JumpToLevel(player, level);
  player.Wait(2 * Player::frameSeconds);
  if (Camera::Main()->HalfHeight() > usualHalfHeight + 0.01f)
    return "a tube is under the booster bar";
  for (const auto& collider : Scenes::FindAll<Collider>()) {
    if (Problem problem = CheckCollider(*collider)) return problem;
  }
  for (const auto& sprite : Scenes::FindAll<SpriteRenderer>()) {
    const int order = sprite->SortingOrder();
    if (order < firstBackdropOrder || order > lastBackdropOrder || IsOfFrame(*sprite)) continue;
    // A turning gear or ring is round, and keeps within its upright bounds.
    const Rect local = sprite->LocalBounds();
    const bool isRound = local.Size().x == local.Size().y;
    const Transform& transform = sprite->GetTransform();
    const Affine map = isRound ? Affine::From(transform.Position(), 0, transform.WorldScale())
                               : transform.LocalToWorld();
    if (!IsInView(map.Bounds(local))) return Named(*sprite) + " is outside the field";
  }
  return CheckColors();
}

}  // namespace LevelCheck
