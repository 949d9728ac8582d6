/*
 * Stores local values and works out world values from the chain of parents. The map to the world
 * is cached: setters store a changed value and call `Invalidate`, which marks this transform and
 * those under it as stale, and `LocalToWorld` rebuilds the map when it is next asked for. World
 * setters convert to the parent's terms and then use the local setters.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

Transform* Transform::Parent() const {
  const SceneObject* parent = GetObject().Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 value) {
  if (position == value) return;
  position = value;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
  if (scale == value) return;
  scale = value;
  Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 value) {
  // Wrapped before comparing, so setting 370 over 10 changes nothing.
  value = {WrapDegrees(value.x), WrapDegrees(value.y), WrapDegrees(value.z)};
  if (angles == value) return;
  angles = value;
  Invalidate();
}

Vec3 Transform::Position() const {
  // The map is flat, so z is a plain sum up the chain, unaffected by scale.
  float z = 0;
  for (const Transform* at = this; at; at = at->Parent()) z += at->position.z;
  return {LocalToWorld().origin, z};
}

void Transform::SetPosition(Vec3 value) {
  const Transform* parent = Parent();
  // A world z of 5 under a parent at 3 is stored as 2.
  if (parent) value = {parent->InverseTransformPoint(value), value.z - parent->Position().z};
  SetLocalPosition(value);
}

void Transform::SetPosition(Vec2 value) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

namespace {

// Under a mirror, a counter-clockwise turn shows as a clockwise one.
float Handedness(const Transform& transform) {
  const Affine& map = transform.LocalToWorld();
  return Cross(map.x, map.y) < 0 ? -1 : 1;
}

}  // namespace

float Transform::Rotation() const {
  const Transform* parent = Parent();
  // Under a mirrored parent at 30, a local 20 gives 30 - 20 = 10.
  return parent ? WrapDegrees(parent->Rotation() + Handedness(*parent) * angles.z) : angles.z;
}

void Transform::SetEulerAngles(Vec3 value) {
  if (const Transform* parent = Parent()) {
    // The reverse of `Rotation`: a world 10 under a mirrored parent at 30 gives -(10 - 30) = 20.
    value.z = Handedness(*parent) * (value.z - parent->Rotation());
  }
  SetLocalEulerAngles(value);
}

Vec2 Transform::WorldScale() const {
  const Transform* parent = Parent();
  return parent ? parent->WorldScale() * Vec2(scale) : Vec2(scale);
}

Vec2 Transform::Right() const { return Affine::From({}, Rotation(), Vec2(1)).x; }

void Transform::SetRight(Vec2 direction) {
  if (direction != Vec2(0)) SetRotation(std::atan2(direction.y, direction.x) * degreesPerRadian);
}

const Affine& Transform::LocalToWorld() const {
  if (stale) {
    // Asks the virtual `LocalPosition` rather than `position`, so a subclass can supply its own
    // place.
    localToWorld = Affine::From(LocalPosition(), angles.z, scale);
    if (const Transform* parent = Parent()) localToWorld = parent->LocalToWorld() * localToWorld;
    stale = false;
  }
  return localToWorld;
}

void Transform::Invalidate() {
  // Building a map also builds those of all parents, so nothing under a stale transform is fresh
  // and the walk can stop. The version therefore rises once until the map is rebuilt, which is why
  // `Version` rebuilds it.
  if (stale) return;  // Then so is everything under it.
  stale = true;
  ++version;
  for (const auto& child : GetObject().Children()) child->GetTransform().Invalidate();
}

void Transform::CopyFrom(const Transform& source) {
  position = source.position;
  angles = source.angles;
  scale = source.scale;
  Invalidate();
}
