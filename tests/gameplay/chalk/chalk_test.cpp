/*
 * Draws with the chalk in a running game and probes where the stroke is solid, how much ink it
 * used and when it can be wiped. The early tests go through pointer commands and buttons, as a
 * player would, while later ones feed points straight to the drawer to test its curve and its
 * collision shape. The last test covers a separate, plainer drawer.
 */
#include "gameplay/chalk/chalk.h"

#include "gameplay/chalk/line_drawer2.h"
#include "gameplay/mechanic_test.h"
#include "gameplay/unused/line_drawer.h"
#include "gameplay/unused/spline_tools.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/project.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class Chalks : public MechanicTest {
 protected:
  void Start(float ink) {
    StartWith({Piece("Chalk", {-3, 0}, fmt::format(R"("ink": {})", ink))});
    chalk = Find<Chalk>("Chalk");
    for (const auto& root : Scenes::Roots()) {
      if (root->Name() == "Stroke") drawer = root->GetComponent<LineDrawer2>();
    }
  }

  static bool IsSolid(Vec2 point) {
    return !Physics::OverlapPoint(point, Project::LayerMask("Line")).empty();
  }

  void Scribble(const std::vector<Vec2>& points) {
    drawer->BeginDrawing(points.front());
    for (const Vec2 point : points) drawer->Draw(point);
    drawer->EndDrawing();
  }

  const ShapeSpline& Spline() const { return drawer->GetComponent<ShapeController>()->spline; }

  Ref<Chalk> chalk;
  Ref<LineDrawer2> drawer;
};

TEST_F(Chalks, AStrokePausesResumesAndEndsWithTheInk) {
  Start(6);
  Play("press -2.5 0.5\nmove -1 0.5 0.05");
  // The press keeps its offset of (0.5, 0.5) from the chalk, so the stroke runs from -3 to -1.5:
  // 1.5 of the 6 units are used and three quarters are left.
  EXPECT_NEAR(Find<SpriteRenderer>("InkFill")->Size().y, 0.75, 0.001);
  EXPECT_FALSE(IsSolid({-2, 0}));
  Play("release");
  EXPECT_TRUE(StopsFastBalls({-2, 0}));
  EXPECT_THAT(Buttons(), Not(Contains("resetButton")));

  // The offset of the first press holds, so the line goes on half a unit below the pointer.
  Play("drag -1 0.5 6 0.5");
  EXPECT_NEAR(chalk->lengthUsed(), 6, 0.001);
  EXPECT_FALSE(chalk->GetObject().IsActive());
  // Six units from -3 end at 3, and the line's own thickness reaches a little farther, past 3.1
  // but not to 3.2.
  EXPECT_TRUE(IsSolid({3.1f, 0}));
  EXPECT_FALSE(IsSolid({3.2f, 0}));
  EXPECT_THAT(Buttons(), Contains("resetButton"));
}

TEST_F(Chalks, NothingOfAWipedStrokeComesBack) {
  Start(4);
  Play("drag -3 0 3 0\nclick resetButton");
  EXPECT_THAT(PlaceOf("Chalk"), IsAt(-3, 0));
  EXPECT_EQ(chalk->lengthUsed(), 0);

  Play("press -3 0\nmove -3 -2 0.2");
  // The wiped stroke reached from -3 to 1, so both points would be solid if its shape were still
  // there.
  EXPECT_FALSE(IsSolid({-1, 0}));
  EXPECT_FALSE(IsSolid({1.1f, 0}));
  Play("release");
  EXPECT_TRUE(IsSolid({-3, -1}));
}

TEST_F(Chalks, ABallInPlayStopsDrawingAndWiping) {
  Start(8);
  Play("drag -3 0 0 0");
  const float used = chalk->lengthUsed();
  PutBallInPlay();
  Play("drag 0 0 2 0 0.1\nclick resetButton");
  EXPECT_EQ(chalk->lengthUsed(), used);
}

TEST_F(Chalks, AStrokeThatAPopupInterruptsIsSolidAndCanBeContinued) {
  Start(8);
  Play("press -3 0\nmove 0 0 0.2");
  ReleaseUnderAPopup();
  EXPECT_TRUE(StopsFastBalls({-1.5f, 0}));
  Play("drag 0 0 3 0");
  EXPECT_TRUE(IsSolid({2, 0}));
}

TEST_F(Chalks, EveryResetButTheFirstCostsAWholeVideo) {
  Start(8);
  const auto sent = [&] { return ReadFile(folder.Path() / "services.log"); };
  Play("wait 3\ndrag -3 0 0 0\nclick resetButton\nwait 1\ndrag -3 0 0 0");
  EXPECT_TRUE(Scenes::FindObject("AdIcon"));

  // Closing the video after about a second keeps the stroke and logs no reward; below, ten seconds
  // are enough for the wipe and the log entry.
  Play("click resetButton\nwait 1\nclick adCloseButton\nwait 0.5");
  EXPECT_THAT(Texts(), Contains("Failed to show ad."));
  EXPECT_TRUE(IsSolid({-1, 0}));
  EXPECT_THAT(sent(), Not(HasSubstr("c_Rewarded_PencilRetry")));

  Play("wait 3\nclick resetButton\nwait 10\nclick adCloseButton\nwait 0.5");
  EXPECT_FALSE(IsSolid({-1, 0}));
  EXPECT_THAT(sent(), HasSubstr("c_Rewarded_PencilRetry"));
}

TEST_F(Chalks, CornersAreRoundedAndEndsAreNot) {
  Start(8);
  Scribble({{0, 0}, {0.05f, 0}, {1, 0}, {2, 0}, {2, 2}});
  // The point at 0.05 is too close to the first and is dropped, which leaves four.
  ASSERT_EQ(Spline().size(), 4u);
  EXPECT_THAT(Spline()[0].rightTangent, IsAt(0, 0));
  EXPECT_THAT(Spline()[1].rightTangent, IsAt(0.33, 0));
  // At the corner the tangent points midway between the two directions: a length of 0.33 at 45
  // degrees is 0.233 on each axis.
  EXPECT_THAT(Spline()[2].rightTangent, IsAt(0.233, 0.233));
  EXPECT_THAT(Spline()[3].leftTangent, IsAt(0, 0));

  EXPECT_THAT(SplineUtils::GetPoint(Spline(), 0), IsAt(0, 0));
  // Progress is shared out by segment, not by length: 0.5 is the middle of the second of three.
  // The curve dips below zero there because the corner's left tangent points down: 3/8 * -0.233 =
  // -0.087.
  EXPECT_THAT(SplineUtils::GetPoint(Spline(), 0.5f), IsAt(1.536, -0.087));
  EXPECT_THAT(SplineUtils::GetPoint(Spline(), 7), IsAt(2, 2));
}

TEST_F(Chalks, ABallRollsAlongACurveWithoutCatching) {
  Start(20);
  std::vector<Vec2> bowl;
  for (float angle = -2.4f; angle < -0.7f; angle += 0.05f) {
    bowl.push_back(6.f * Vec2(std::cos(angle), std::sin(angle)) + Vec2(0, 4));
  }
  Scribble(bowl);
  // The direction has length one, so the ball starts 0.56 inside the arc, at x = -3.26. The wait
  // ends as it turns back on the far side.
  const Ref<RigidBody> ball = ThrowBall(1, 5.44f * Vec2(-0.6f, -0.8f) + Vec2(0, 4));
  Game().WaitUntil([&] { return ball->Velocity().x < -0.01f; }, 3);
  EXPECT_GT(ball->Position().x, 2.8f) << "it should climb nearly as high as it began";
}

/// Dots, jitters, hairpins, loops, retraced lines and leaps far off the screen.
std::vector<Vec2> RandomScribble(Random& random) {
  // The exponent is drawn evenly, so strides between about 0.05 and 20 come out small as often as
  // large.
  const float stride = std::pow(10.f, random.Range(-1.3f, 1.3f));
  std::vector<Vec2> points{random.InsideUnitCircle() * 30.f};
  for (int left = random.Range(0, 25); left > 0; --left) {
    const Vec2 earlier = points[random.Range(0, static_cast<int>(points.size()))];
    const Vec2 choices[] = {points.back() + random.InsideUnitCircle() * stride, earlier,
                            earlier + random.InsideUnitCircle() * 0.01f,
                            points.back() + Vec2(stride, 0)};
    points.push_back(choices[random.Range(0, 4)]);
  }
  return points;
}

TEST_F(Chalks, AnyScribbleIsSolidFromEndToEnd) {
  Start(15);
  Random random(7);
  for (int stroke = 0; stroke < 3000; ++stroke) {
    Scribble(RandomScribble(random));
    Physics::Step(0.02f);
    ASSERT_LE(drawer->GetLength(), 15.001f) << stroke;
    // A sixteenth is exact in binary, so the samples hit both 0 and 1.
    for (float progress = 0; progress < 1.01f; progress += 0.0625f) {
      ASSERT_TRUE(IsSolid(SplineUtils::GetPoint(Spline(), progress))) << stroke << ' ' << progress;
    }
  }
}

TEST_F(Chalks, APlainLineDrawerStartsAfreshAtEachPress) {
  StartWith({R"({"name": "Plain", "LineRenderer": {}, "EdgeCollider": {},
      "LineDrawer": {"lineRenderers": ["."], "shadowLineRenderer": "Shade", "edgeCollider": ".",
                     "maxLength": 3},
      "children": [{"name": "Shade", "LineRenderer": {}}]})"});
  Play("drag 0 0 5 0");
  EXPECT_THAT(Find<EdgeCollider>("Plain")->Points().back(), IsAt(3, 0));
  Play("drag 0 2 1 2 0.05");
  EXPECT_THAT(Find<EdgeCollider>("Plain")->Points().front(), IsAt(0, 2));
  // The second press gave back the full 3 units, of which the new line uses 1.
  EXPECT_NEAR(Find<LineDrawer>("Plain")->lengthLeft, 2, 0.001);
}

}  // namespace
