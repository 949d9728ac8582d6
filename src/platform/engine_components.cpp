/*
 * Ties the engine's component classes to the string names by which content knows them.
 * `Engine::Start` calls the one function here before `LoadStartScene` runs, so the names are in
 * place when the first scene is read. Each entry pairs a type with a name of the same spelling,
 * and nothing checks that the two agree.
 */
#include "platform/engine_components.h"
#include "platform/audio/audio_source.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/mask.h"
#include "platform/canvas/scroll_list.h"
#include "platform/canvas/toggle.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/shape_controller.h"
#include "platform/render/spline_path.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_types.h"
#include "platform/sdk/local/stand_in_screen.h"
#include "platform/text/text.h"

void RegisterEngineComponents() {
  // The string is separate from the C++ name: renaming a class leaves content working only while
  // its string stays as it is.
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<LayoutElement>("LayoutElement");
  ComponentTypes::Register<Mask>("Mask");
  ComponentTypes::Register<RectClip>("RectClip");
  ComponentTypes::Register<ScrollList>("ScrollList");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Toggle>("Toggle");

  ComponentTypes::Register<RigidBody>("RigidBody");
  // Only the concrete shapes are listed. Their base, `Collider`, has a pure virtual `AddPieces`,
  // so no object of it can be made.
  ComponentTypes::Register<CircleCollider>("CircleCollider");
  ComponentTypes::Register<BoxCollider>("BoxCollider");
  ComponentTypes::Register<PolygonCollider>("PolygonCollider");
  ComponentTypes::Register<EdgeCollider>("EdgeCollider");
  ComponentTypes::Register<HingeJoint>("HingeJoint");
  ComponentTypes::Register<AudioSource>("AudioSource");

  ComponentTypes::Register<Camera>("Camera");
  ComponentTypes::Register<LineRenderer>("LineRenderer");
  ComponentTypes::Register<MeshFilter>("MeshFilter");
  ComponentTypes::Register<MeshRenderer>("MeshRenderer");
  ComponentTypes::Register<ParticleSystem>("ParticleSystem");
  ComponentTypes::Register<ShapeController>("ShapeController");
  ComponentTypes::Register<ShapeRenderer>("ShapeRenderer");
  ComponentTypes::Register<SortingGroup>("SortingGroup");
  ComponentTypes::Register<SplinePath>("SplinePath");
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Register<TrailRenderer>("TrailRenderer");

  // These two are registered in every build, since no condition surrounds them.
  ComponentTypes::Register<StandInButton>("StandInButton");
  ComponentTypes::Register<StandInScreen>("StandInScreen");
}
