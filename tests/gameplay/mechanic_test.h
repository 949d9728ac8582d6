#pragma once

#include <fmt/format.h>

#include "game_support/field_test.h"
#include "gameplay/throw_ball.h"
#include "platform/physics/collider.h"

/// A level of the test's own, with a dispenser and its tube out of the way on the right.
class MechanicTest : public FieldTest {
 protected:
  void StartWith(std::vector<std::string> pieces) {
    pieces.push_back(DispenserAt(6, 0, 5));
    pieces.push_back(TubeAt(-6, 0));
    FieldTest::StartWith(pieces);
  }

  static std::string Named(std::string_view name, std::string_view templateName, Vec2 position,
                           std::string_view with = {}) {
    return Piece(templateName, position, with, fmt::format(R"("name": "{}")", name));
  }

  static Vec2 PlaceOf(std::string_view name) { return Find<Transform>(name)->Position(); }

  /// For about a second, the level cannot be arranged.
  void PutBallInPlay() { Drop(6); }

  /// The back key opens its popup under a held pointer, which is let go before the popup is closed.
  void ReleaseUnderAPopup() { Play("back\nwait 0.3\nrelease\nback\nwait 0.1"); }

  /// Whether balls at full speed are all stopped by something level at that point.
  bool StopsFastBalls(Vec2 point) {
    for (float height = 1; height < 1.6f; height += 0.07f) {
      const Ref<RigidBody> ball = ThrowBall(1, point + Vec2(0, height), {0, -30});
      Game().Wait(0.15);
      const bool stopped = ball->Position().y > point.y;
      ball->GetObject().Destroy();
      Game().Frame();
      if (!stopped) return false;
    }
    return true;
  }
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f; }
