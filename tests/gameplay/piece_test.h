#pragma once

#include "app/game.h"
#include "gameplay/throw_ball.h"
#include "support/canvas_test.h"

/// The game's pieces under a camera, outside any level.
class PieceTest : public CanvasTest {
 protected:
  PieceTest() { Game::RegisterComponents(); }

  /// Builds an object, runs its first frame, and returns its body or that of its "Piece".
  static Ref<RigidBody> Place(std::string_view json) {
    const Ref<SceneObject> object = Build(json);
    RunFrames();
    const Ref<SceneObject> piece = object->FindDescendant("Piece");
    return (piece ? piece : object)->GetComponent<RigidBody>();
  }
};
