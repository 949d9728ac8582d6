/*
 * Hands the component types for ropes, screws, planks, chalk lines and tutorials to
 * ComponentTypes, each with a text name. Game::RegisterComponents calls this group last of its
 * eight. Game::Start finishes them all before it runs the start hooks or loads the first scene, so
 * the names are in place by then.
 */
#include "app/components.h"
#include "gameplay/chalk/chalk.h"
#include "gameplay/chalk/line_collider.h"
#include "gameplay/chalk/line_drawer2.h"
#include "gameplay/ropes/rope.h"
#include "gameplay/ropes/rope_tip.h"
#include "gameplay/screws/plank_parts.h"
#include "gameplay/screws/screw_hole.h"
#include "gameplay/screws/screw_manager.h"
#include "gameplay/screws/screwed_obstacle.h"
#include "gameplay/tutorials/chalk_tutorial.h"
#include "gameplay/tutorials/initial_tutorial.h"
#include "gameplay/tutorials/rope_tutorial.h"
#include "gameplay/tutorials/screw_tutorial.h"
#include "gameplay/tutorials/tutorial_hint.h"
#include "gameplay/unused/line_drawer.h"
#include "gameplay/unused/spline_tools.h"
#include "platform/scene/component_types.h"

void RegisterMechanicComponents() {
  ComponentTypes::Register<Rope>("Rope");
  ComponentTypes::Register<RopeBody>("RopeBody");
  // The text is a literal that follows the class name letter for letter, odd capitals included.
  // Nothing ties the two together at compile time: rename the class alone and the registered name
  // stays as it was.
  ComponentTypes::Register<RopeBodySHadow>("RopeBodySHadow");
  ComponentTypes::Register<RopeBodyCollider>("RopeBodyCollider");
  ComponentTypes::Register<RopeHole>("RopeHole");
  ComponentTypes::Register<RopeTip>("RopeTip");
  ComponentTypes::Register<RopeSnapperEditor>("RopeSnapperEditor");

  ComponentTypes::Register<ScrewHole>("ScrewHole");
  ComponentTypes::Register<ScrewShank>("ScrewShank");
  ComponentTypes::Register<ScrewManager>("ScrewManager");
  ComponentTypes::Register<ScrewedObstacle>("ScrewedObstacle");
  ComponentTypes::Register<PlankFitter>("PlankFitter");
  ComponentTypes::Register<PlankDropper>("PlankDropper");

  ComponentTypes::Register<Chalk>("Chalk");
  ComponentTypes::Register<LineDrawer2>("LineDrawer2");
  ComponentTypes::Register<LineCollider>("LineCollider");
  // LineDrawer and LineDrawer2 are separate types under separate names, so neither entry stands in
  // for the other.
  ComponentTypes::Register<LineDrawer>("LineDrawer");
  ComponentTypes::Register<ShapeControllerExtensions>("ShapeControllerExtensions");

  ComponentTypes::Register<InitialTutorial>("InitialTutorial");
  ComponentTypes::Register<ChalkTutorial>("ChalkTutorial");
  ComponentTypes::Register<RopeTutorial>("RopeTutorial");
  ComponentTypes::Register<ScrewTutorial>("ScrewTutorial");
  ComponentTypes::Register<TutorialHint>("TutorialHint");
}
