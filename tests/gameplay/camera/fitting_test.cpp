/*
 * Checks that the view, the walls and the draggable pieces fit together on screens of different
 * shapes. The screen is resized by command, and the world bounds of the walls and the pipe are
 * compared with the camera's view through one shared helper. Other tests drag pieces against the
 * limits of the field, and the last one counts how often a camera is published.
 */
#include "game_support/field_test.h"
#include "gameplay/camera/camera_manager.h"
#include "gameplay/level/gameplay_manager.h"
#include "platform/canvas/canvas.h"
#include "platform/input/hit_test.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "support/scope_guard.h"

namespace {

class Fitting : public FieldTest {
 protected:
  static void ExpectWallsAndPipeOnTheViewsEdges() {
    const Rect view = Camera::MainView();
    const auto wall = [](const char* name) {
      return Scenes::FindObject("Walls")->FindDescendant(name)->GetComponent<Collider>()->Bounds();
    };
    EXPECT_NEAR(wall("Left").max.x, view.min.x, 0.02);
    EXPECT_NEAR(wall("Right").min.x, view.max.x, 0.02);
    EXPECT_NEAR(wall("Top").min.y, view.max.y, 0.02);
    EXPECT_NEAR(wall("Bottom").max.y, view.min.y, 0.02);
    EXPECT_NEAR(Find<SpriteRenderer>("FeedPipe")->WorldBounds().max.y, view.max.y, 0.02);
  }
};

TEST_F(Fitting, AnOrdinaryLevelKeepsItsViewOnEveryShape) {
  StartWith({DispenserAt(0, 0, 3), TubeAt(0, 0)});
  // Half the view is at least 6.75 by 12, and another shape adds to one side only: 6.75 * 1260 /
  // 540 = 15.75, and 12 * 720 / 960 = 9.
  const std::pair<std::string, Vec2> shapes[] = {
      {"540x960", {6.75, 12}}, {"540x1260", {6.75, 15.75}}, {"720x960", {9, 12}}};
  for (const auto& [size, corner] : shapes) {
    SCOPED_TRACE(size);
    Play("size " + size + "\nwait 0.1");
    // The walls must follow a resize by themselves, before the level is loaded again.
    ExpectWallsAndPipeOnTheViewsEdges();
    Play("level 1\nwait 0.1");
    EXPECT_LT(glm::distance(Camera::MainView().max, corner), 0.01);
    ExpectWallsAndPipeOnTheViewsEdges();
  }
}

TEST_F(Fitting, ATubeUnderTheBoosterBarGrowsTheViewBeforeTheRestIsSized) {
  // Its front ends at -8.8, one unit under the top of the bar.
  StartWith({DispenserAt(0, 0, 3), Piece("Tube", {0, -7.5f})});
  EXPECT_NEAR(Camera::Main()->HalfHeight(), 14, 0.01);
  ExpectWallsAndPipeOnTheViewsEdges();
}

TEST_F(Fitting, ADraggedPieceStaysInTheFieldAndOutOfDispensers) {
  StartWith(
      {DispenserAt(-3, 0, 3), Piece("DoubleDispenser", {3, dispenserY}), Piece("FreeBar", {0, 0})});
  const Ref<Transform> bar = Find<Transform>("FreeBar");
  const struct {
    Vec2 towards, stop;
  } drags[] = {{{-9, 0}, {-4.9, 0}},
               {{-3, -11}, {-3, -7.4}},
               {{-3, 9}, {-3, 6.2}},
               {{3, 0}, {3, 0}},
               {{3, 9}, {3, 6.2}}};
  // Each drag starts where the last one stopped, so the order of the rows matters.
  for (const auto& [towards, stop] : drags) {
    Game().Drag(bar->Position(), towards, 0.3);
    EXPECT_LT(glm::distance(Vec2(bar->Position()), stop), 0.1) << towards.x << ", " << towards.y;
  }
}

TEST_F(Fitting, NoPieceCanBeLostOffTheScreenOrUnderTheInterface) {
  const Vec2 corners[] = {{-30, 30}, {30, 30}, {30, -30}, {0, -30}, {-30, -30}, {0, 30}};
  StartWith({});
  for (const char* size : {"540x960", "540x1260", "720x960"}) {
    Play(std::string("size ") + size + "\nwait 0.1");
    for (const char* name : {"FreeBar", "FreeWedge", "NewBlock"}) {
      const Ref<SceneObject> piece = Instantiate(Json::Parse(Piece(name, {0, 0})));
      Game().Frame();
      for (const Vec2 corner : corners) {
        Game().Drag(piece->GetTransform().Position(), corner, 0.05);
        const Vec2 place = piece->GetTransform().Position();
        // A piece that never left the middle could pass the next check, so the distance shows that
        // the drag took hold.
        EXPECT_GT(glm::length(place), 6) << name << " on " << size;
        // A hit at its own place that reaches the piece means it can be grabbed again, as the next
        // drag must do.
        ASSERT_TRUE(Camera::MainView().Contains(place) && HitTest(place).receiver == piece)
            << name << " on " << size << " at " << place.x << ", " << place.y;
      }
      // The next piece appears in the middle and should not meet this one.
      piece->Destroy();
    }
  }
}

TEST_F(Fitting, OnlyALevelOpenedByNamePublishesItsCamera) {
  StartWith({});
  int published = 0;
  const Listening changes(CameraManager::OnCamChanged(),
                          [&](Ref<Camera> camera) { published += camera == Camera::Main(); });
  Play("level 1");
  GameplayManager::instance->RestartLevel();
  Play("wait 0.1");
  // Listening began after the game had started, so the one count is the command's; the restart
  // added nothing.
  EXPECT_EQ(published, 1);
  EXPECT_EQ(CameraManager::cam(), Camera::Main());
  EXPECT_EQ(Find<Canvas>("PopupCanvas")->WorldCamera(), Camera::Main());
}

}  // namespace
