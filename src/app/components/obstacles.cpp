/*
 * Registers the mover and obstacle component types with ComponentTypes under text names.
 * Game::RegisterComponents runs it after the gameplay group and before the booster group. The
 * function keeps no state and returns nothing, so its whole effect is the entries it leaves in
 * ComponentTypes.
 */
#include "app/components.h"
#include "gameplay/movers/free_move_force.h"
#include "gameplay/movers/on_rail_manual.h"
#include "gameplay/movers/rotateable_object.h"
#include "gameplay/movers/sliders.h"
#include "gameplay/obstacles/auto_move_rail.h"
#include "gameplay/obstacles/auto_rotating_object.h"
#include "gameplay/obstacles/breakable_obstacle.h"
#include "gameplay/obstacles/obstacle_looks.h"
#include "gameplay/obstacles/patrols.h"
#include "gameplay/unused/ball_mesh.h"
#include "gameplay/unused/editing_notes.h"
#include "gameplay/unused/free_obstacle.h"
#include "gameplay/unused/trajectory_preview.h"
#include "platform/scene/component_types.h"

void RegisterObstacleComponents() {
  ComponentTypes::Register<FreeMoveForce>("FreeMoveForce");
  // Twenty types are registered here from thirteen gameplay headers, so one include can supply
  // several lines. Dropping an include may therefore break more than one entry.
  ComponentTypes::Register<HorizontalMoveForce>("HorizontalMoveForce");
  ComponentTypes::Register<VerticalMoveForce>("VerticalMoveForce");
  ComponentTypes::Register<OnRailManual>("OnRailManual");
  ComponentTypes::Register<RotateableObject>("RotateableObject");

  ComponentTypes::Register<HorizontalMoveAuto>("HorizontalMoveAuto");
  ComponentTypes::Register<VerticalMoveAuto>("VerticalMoveAuto");
  ComponentTypes::Register<AutoMoveRail>("AutoMoveRail");
  ComponentTypes::Register<AutoRotatingObject>("AutoRotatingObject");
  ComponentTypes::Register<BreakableObstacle>("BreakableObstacle");
  ComponentTypes::Register<ObstacleShadow>("ObstacleShadow");
  ComponentTypes::Register<FixedRotation>("FixedRotation");
  ComponentTypes::Register<BoxColliderFItter>("BoxColliderFItter");

  ComponentTypes::Register<FreeObstacle>("FreeObstacle");
  // The capital O is part of the class name, so the text carries it too; change both together if
  // the name is to go on matching the type.
  ComponentTypes::Register<HOrizontalAutoObstacleBlocker>("HOrizontalAutoObstacleBlocker");
  ComponentTypes::Register<PolygonColliderExtensions>("PolygonColliderExtensions");
  ComponentTypes::Register<FlipEditor>("FlipEditor");
  ComponentTypes::Register<BallDebug>("BallDebug");
  ComponentTypes::Register<DispenserTrajectoryDebugger>("DispenserTrajectoryDebugger");
  ComponentTypes::Register<BallMesh>("BallMesh");
}
