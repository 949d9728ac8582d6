/*
 * Builds canvases from JSON and checks their layout, drawing order, clipping and scrolling, both
 * by reading rectangles and by capturing the picture or hit testing points. Two scales meet here:
 * the default view is 13.5 by 24 world units and the canvas 1080 by 1920 of its own, so 80 canvas
 * units make one world unit. Pointer positions are in world units, while sizes and scroll offsets
 * are in canvas units.
 */
#include "support/canvas_test.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_list.h"
#include "platform/canvas/toggle.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"

namespace {

// The first relies on Color's default value, which is also what an image without a colour of its
// own shows in the mask test.
constexpr Color white, black{0, 0, 0, 1};

TEST_F(CanvasTest, CoversTheViewAndExpandsToItsShape) {
  const auto canvas = BuildCanvas(R"({"name": "corner", "anchor": [1, 1]})");
  const auto rect = canvas->GetComponent<RectElement>();
  const auto corner = Find<Transform>("corner");
  EXPECT_THAT(corner->Position(), IsCloseTo(Vec2(6.75f, 12)));

  camera->SetHalfHeight(16);
  EXPECT_THAT(corner->Position(), IsCloseTo(Vec2(9, 16)));
  // Zooming the camera changes the canvas's place in the world but not its size in its own units.
  EXPECT_THAT(rect->Size(), IsCloseTo(Vec2(1080, 1920)));

  Screen::SetSize(600, 800);
  RunFrames();
  // The canvas grows along one side and never falls below 1080 by 1920. Here 1920 * 600 / 800
  // gives a width of 1440, and further down 1080 * 1050 / 450 gives a height of 2520.
  EXPECT_THAT(rect->Size(), IsCloseTo(Vec2(1440, 1920)));
  Screen::SetSize(450, 1050);
  RunFrames();
  EXPECT_THAT(rect->Size(), IsCloseTo(Vec2(1080, 2520)));
}

TEST_F(CanvasTest, FallsBackToTheMainCameraWhenItsOwnIsGone) {
  const auto canvas = BuildCanvas("");
  const auto other = Build(R"({"position": [50, 0], "Camera": {}})");
  canvas->GetComponent<Canvas>()->SetWorldCamera(other->GetComponent<Camera>());
  EXPECT_THAT(canvas->GetTransform().Position(), IsCloseTo(Vec2(50, 0)));
  other->Destroy();
  RunFrames(2);
  EXPECT_THAT(canvas->GetTransform().Position(), IsCloseTo(Vec2(0, 0)));
}

// Without the override the later sibling lies on top, whatever layer the inner canvas names. With
// it the layer counts, and the inner canvas still keeps its own size instead of covering the view.
TEST_F(CanvasTest, ANestedCanvasSortsOnItsOwnOnlyWhenToldTo) {
  BuildCanvas(
      R"({"name": "inner", "size": [80, 80], "Canvas": {"sortingLayer": "Overlay"}, "Image": {}},
                 {"name": "later", "size": [80, 80], "Image": {}})");
  EXPECT_EQ(HitTest({0, 0}).object->Name(), "later");
  Find<Canvas>("inner")->SetOverrideSorting(true);
  EXPECT_EQ(HitTest({0, 0}).object->Name(), "inner");
  EXPECT_EQ(Find<RectElement>("inner")->Size(), Vec2(80, 80));
}

TEST_F(CanvasTest, ACanvasThatIsNoRectangleIsRefused) {
  EXPECT_THROW(Build(R"({"Canvas": {}})"), ContentError);
}

// The amount is clamped to 0 to 1 and then mapped onto the fill range. So 7 becomes 1 and then
// 0.9, which from the right edge of a width of 100 leaves x from 10 to 100. An amount of -1
// becomes 0 and then 0.1, a strip 10 wide.
TEST_F(CanvasTest, AnImageFillsItsRangeInItsDirection) {
  const struct {
    const char* direction;
    float amount;
    Rect drawn;
  } cases[] = {
      {"right", 0.5f, {{0, 0}, {50, 200}}}, {"right", -1, {{0, 0}, {10, 200}}},
      {"left", 7, {{10, 0}, {100, 200}}},   {"up", 0, {{0, 0}, {100, 20}}},
      {"down", 0, {{0, 180}, {100, 200}}},
  };
  for (const auto& each : cases) {
    const auto image = Build(fmt::format(R"({{"size": [100, 200], "pivot": [0, 0],
        "Image": {{"fillRange": [0.1, 0.9], "fillDirection": "{}"}}}})",
                                         each.direction))
                           ->GetComponent<Image>();
    image->SetFillAmount(each.amount);
    EXPECT_THAT(image->DrawnRect().min, IsCloseTo(each.drawn.min)) << each.direction;
    EXPECT_THAT(image->DrawnRect().max, IsCloseTo(each.drawn.max)) << each.direction;
  }
}

TEST_F(CanvasTest, AnImageTakesItsSpritesSizeOrShape) {
  BuildCanvas(R"({"name": "native", "anchor": [0, 1], "Image": {"sprite": "coin"}},
    {"name": "wide", "size": [300, 50], "Image": {"sprite": "coin", "keepAspect": true}})");
  EXPECT_EQ(Find<RectElement>("native")->Size(), Sprite::Named("coin").Size());
  EXPECT_THAT(Find<Image>("wide")->DrawnRect().Size(), IsCloseTo(Vec2(50, 50)));
}

TEST_F(CanvasTest, MasksAndClipsCutBothThePictureAndThePresses) {
  // In world units the mask covers x from -1 to 1 and y from 4 to 6, and its image begins at x =
  // 0. The outer clip covers x from -1 to 1 and y from -10 to 0, and the inner one narrows y to -6
  // to -4. Each hidden point fails just one of these bounds.
  BuildCanvas(R"(
    {"position": [0, 400], "size": [160, 160], "Image": {"takesPresses": false},
     "Mask": {"showGraphic": false}, "children": [{"position": [400, 0], "size": [800, 1600], "Image": {}}]},
    {"position": [0, -400], "size": [160, 800], "RectClip": {}, "children": [
      {"size": [800, 160], "RectClip": {}, "children": [{"size": [800, 800], "Image": {}}]}]})");
  const Picture picture = Display::Capture();
  const std::pair<Vec2, bool> cases[] = {{{0.5f, 5}, true}, {{-0.5f, 5}, false}, {{2, 5}, false},
                                         {{0, -5}, true},   {{2, -5}, false},    {{0, -3}, false}};
  for (const auto& [point, shown] : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", point.x, point.y));
    EXPECT_EQ(At(picture, point), shown ? white : black);
    EXPECT_EQ(static_cast<bool>(HitTest(point).object), shown);
  }
}

// The rows are 3000 high in a window of 800, so the offset runs from 0 to 2200. They carry a
// toggle, whose flips show which taps got through to the content.
class Scrolling : public CanvasTest {
 protected:
  Scrolling() {
    BuildCanvas(R"({"name": "list", "size": [800, 800], "RectClip": {},
      "ScrollList": {"content": "rows"}, "children": [{"name": "rows", "anchor": [0.5, 1],
      "pivot": [0.5, 1], "size": [800, 3000], "Image": {}, "Toggle": {}}]})");
    list = Find<ScrollList>("list");
    Find<Toggle>("rows")->onValueChanged.AddListener([this](bool) { ++flips; });
  }

  // The finger stays down at the end, so a test can read the offset before it lets go.
  static void Swipe(float step, int frames) {
    Pointer::Press({0, 0});
    for (int i = 1; i <= frames; ++i) Pointer::Move({0, step * i});
  }

  Ref<ScrollList> list;
  int flips = 0;
};

TEST_F(Scrolling, FollowsTheFingerThenCoastsAndTapsNothing) {
  Swipe(0.4f, 6);
  // Six steps of 0.4 make 2.4 world units, or 192 canvas units. The list has followed by 160,
  // which is five of the steps.
  EXPECT_NEAR(list->Offset(), 160, 1);
  Pointer::Release();
  RunFrames(10);
  EXPECT_GT(list->Offset(), 300);

  // A tap on a coasting list just stops it and must not reach the toggle. The same tap on the
  // resting list below does.
  Pointer::Tap(Vec2(0, 0));
  const float caught = list->Offset();
  RunSeconds(1);
  EXPECT_NEAR(list->Offset(), caught, 1);
  EXPECT_EQ(flips, 0);

  Pointer::Tap(Vec2(0, 0));
  EXPECT_EQ(flips, 1);
}

TEST_F(Scrolling, ResistsAndSpringsBackBeyondItsEnd) {
  Swipe(-0.5f, 11);
  // The finger has moved 5.5 world units, or 440 canvas units, so the list must have followed by
  // clearly less than that.
  EXPECT_THAT(list->Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));
  Pointer::Release();
  RunSeconds(1);
  EXPECT_NEAR(list->Offset(), 0, 0.01f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEnd) {
  Pointer::Move({0, 0});
  Input::FeedWheel(-100);
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    // Checked in every frame, since a list that overshot and sprang back would still pass the
    // final check.
    ASSERT_LT(list->Offset(), 2200.1f);
  }
  EXPECT_NEAR(list->Offset(), 2200, 0.1f);
}

}  // namespace
