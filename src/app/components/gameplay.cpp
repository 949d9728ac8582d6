/*
 * Makes the components of a level available to content under fixed names, from rendering helpers
 * through flow, camera and input relays to balls, baskets and dispensers. Each call pairs a C++
 * type with the text that content uses for it, and the function does nothing else. A new component
 * needs its header here and a line below; a renamed class keeps its old text, or content that uses
 * it would no longer match.
 */
#include "app/components.h"
#include "gameplay/balls/ball.h"
#include "gameplay/balls/ball_skin.h"
#include "gameplay/baskets/basket.h"
#include "gameplay/baskets/basket_skin.h"
#include "gameplay/camera/canvas_camera_setter.h"
#include "gameplay/camera/main_camera.h"
#include "gameplay/camera/walls.h"
#include "gameplay/dispensers/dispenser.h"
#include "gameplay/dispensers/dispenser_amount_increaser.h"
#include "gameplay/dispensers/dispenser_double.h"
#include "gameplay/dispensers/displays/amount_text.h"
#include "gameplay/dispensers/displays/ball_visual_sorter.h"
#include "gameplay/dispensers/displays/double_ball_sorter.h"
#include "gameplay/dispensers/displays/double_top_ball_sorter.h"
#include "gameplay/dispensers/skins/dispenser_skins.h"
#include "gameplay/dispensers/skins/pipes.h"
#include "gameplay/flow/game_initializer.h"
#include "gameplay/level/gameplay_manager.h"
#include "gameplay/level/level_text.h"
#include "gameplay/relays/collider_button.h"
#include "gameplay/relays/trigger_emitter.h"
#include "gameplay/render_helpers/canvas_mesh.h"
#include "gameplay/render_helpers/particle_system_mesh_generator.h"
#include "gameplay/render_helpers/sprite_renderer_gradient.h"
#include "gameplay/unused/camera_fitter.h"
#include "gameplay/unused/double_dispenser_parts.h"
#include "platform/scene/component_types.h"

void RegisterGameplayComponents() {
  // These helpers concern drawing alone and know a level only through the objects they sit on.
  ComponentTypes::Register<CanvasMesh>("CanvasMesh");
  ComponentTypes::Register<ParticleSystemMeshGenerator>("ParticleSystemMeshGenerator");
  ComponentTypes::Register<SpriteRendererGradient>("SpriteRendererGradient");

  ComponentTypes::Register<GameInitializer>("GameInitializer");
  ComponentTypes::Register<GameplayManager>("GameplayManager");
  ComponentTypes::Register<LevelText>("LevelText");
  ComponentTypes::Register<MainCamera>("MainCamera");
  ComponentTypes::Register<Walls>("Walls");
  ComponentTypes::Register<CanvasCameraSetter>("CanvasCameraSetter");
  // Its header lies in the unused folder, but its name stays registered like the others, so
  // content that mentions it can still be matched.
  ComponentTypes::Register<CameraFitter>("CameraFitter");
  ComponentTypes::Register<ColliderButton>("ColliderButton");
  ComponentTypes::Register<TriggerEmitter>("TriggerEmitter");

  ComponentTypes::Register<Ball>("Ball");
  ComponentTypes::Register<BallSkin>("BallSkin");
  ComponentTypes::Register<Basket>("Basket");
  ComponentTypes::Register<BasketSkin>("BasketSkin");

  // The single and the double dispenser are separate types with separate names, and so are their
  // skins, sorters and pipes below. Content has to name the parts that belong to its kind.
  ComponentTypes::Register<Dispenser>("Dispenser");
  ComponentTypes::Register<DispenserDouble>("DispenserDouble");
  ComponentTypes::Register<DispenserAmountIncreaser>("DispenserAmountIncreaser");
  // The underscore is part of the name on both sides. Some of the dispenser parts have one and
  // others do not, so copy a name from here and do not derive it from its neighbours.
  ComponentTypes::Register<Dispenser_AmountText>("Dispenser_AmountText");
  ComponentTypes::Register<Dispenser_BallVisualSorter>("Dispenser_BallVisualSorter");
  ComponentTypes::Register<DispenserDoubleBallSorter>("DispenserDoubleBallSorter");
  ComponentTypes::Register<DIspenserDoubleTopBallSorter>("DIspenserDoubleTopBallSorter");
  ComponentTypes::Register<DispenserSkin>("DispenserSkin");
  ComponentTypes::Register<DispenserDoubleSkin>("DispenserDoubleSkin");
  ComponentTypes::Register<DispenserDouble_ObstacleBlocker>("DispenserDouble_ObstacleBlocker");
  ComponentTypes::Register<DispenserPipeTop>("DispenserPipeTop");
  ComponentTypes::Register<DispenserDouble_Pipe>("DispenserDouble_Pipe");
  ComponentTypes::Register<DispenserDouble_DispenserSkin>("DispenserDouble_DispenserSkin");
  // Differs from DispenserDouble_Pipe above by the underscore only. They are two types, and
  // content that mixes up the names would get the other one.
  ComponentTypes::Register<DispenserDoublePipe>("DispenserDoublePipe");
}
