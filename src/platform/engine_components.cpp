#include "platform/engine_components.h"
#include "platform/audio/audio_source.h"

#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/scene/component_types.h"

void RegisterEngineComponents() {
  ComponentTypes::Register<RigidBody>("RigidBody");
  ComponentTypes::Register<CircleCollider>("CircleCollider");
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  ComponentTypes::Register<PolygonCollider>("PolygonCollider");
  ComponentTypes::Register<EdgeCollider>("EdgeCollider");
  ComponentTypes::Register<HingeJoint>("HingeJoint");
  ComponentTypes::Register<AudioSource>("AudioSource");
}
