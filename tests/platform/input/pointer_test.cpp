/*
 * Checks how raw input becomes per-frame state, and how that state becomes events for colliders
 * and interface graphics. Tests build objects from JSON, attach an Ear to those that should
 * listen, and drive the pointer; each Ear appends to one shared transcript, which the test
 * compares and empties. The order of the words therefore matters as much as their presence.
 * ReceiverAt skips the events and asks the hit test directly who would take a press.
 */
#include "platform/canvas/graphic.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/input/pointer_handlers.h"
#include "support/canvas_test.h"

namespace {

std::string heard;

// Empties the transcript as well, so the next check sees just what came after this one.
std::string TakeHeard() { return std::exchange(heard, ""); }

// Handles both families of events, so one class serves either kind of object. Presses sound
// different, "down" for a collider and "press" for the interface, while taps, enters and exits
// sound alike.
class Ear final : public Component, public ColliderPointerHandler, public UiPointerHandler {
 public:
  // Runs inside the press event, to let a test misbehave there. The empty default keeps the call
  // valid, since calling an empty std::function throws.
  std::function<void()> afterPress = [] {};

 private:
  void Hear(const char* what) { heard += GetObject().Name() + ":" + what + " "; }
  void OnColliderDown() override { Hear("down"); }
  void OnColliderUp() override { Hear("up"); }
  void OnColliderDrag() override { Hear("drag"); }
  void OnColliderEnter() override { Hear("enter"); }
  void OnColliderExit() override { Hear("exit"); }
  void OnColliderOver() override { Hear("over"); }
  void OnColliderTap() override { Hear("tap"); }
  void OnPointerPress(const PointerData&) override {
    Hear("press");
    afterPress();
  }
  void OnPointerRelease(const PointerData&) override { Hear("release"); }
  void OnPointerTap(const PointerData&) override { Hear("tap"); }
  void OnPointerEnter(const PointerData&) override { Hear("enter"); }
  void OnPointerExit(const PointerData&) override { Hear("exit"); }
};

class PointerEvents : public CanvasTest {
 protected:
  static Ref<Ear> Listen(std::string_view name) {
    return Scenes::FindObject(name)->AddComponent<Ear>();
  }
  // Tells apart a hit with a handler, a hit on something that has none but still blocks, and no
  // hit at all.
  static std::string ReceiverAt(Vec2 point) {
    const PointerHit hit = HitTest(point);
    return hit.receiver ? hit.receiver->Name() : hit.object ? "swallowed" : "nothing";
  }
};

// Events that would hide each other are spread over frames. The first shows the press and one
// back, the second the release and the other back, and the third the pointer gone.
TEST_F(PointerEvents, NothingFedWithinOneFrameIsLost) {
  Input::FeedPress({10, 10});
  Input::FeedMove({15, 15});
  Input::FeedRelease({20, 20});
  Input::FeedLeave();
  Input::FeedBack();
  Input::FeedBack();

  RunFrames();
  EXPECT_TRUE(Input::WasPressed() && Input::IsHeld() && Input::WasBackPressed());
  // The position is that of the press, not the latest one fed, so whoever reacts to the press
  // looks in the right place.
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  RunFrames();
  EXPECT_TRUE(Input::WasReleased() && !Input::WasPressed() && Input::WasBackPressed());
  EXPECT_EQ(Input::PointerPosition(), Vec2(20, 20));
  RunFrames();
  EXPECT_FALSE(Input::WasReleased() || Input::WasBackPressed() || Input::IsPointerPresent());
}

TEST_F(PointerEvents, AColliderKeepsItsPressWhereverThePointerGoes) {
  Build(R"({"name": "a", "BoxCollider": {}})");
  // A disabled listener still gets pointer events, as the transcript below shows.
  Listen("a")->SetEnabled(false);

  Pointer::Tap(Vec2(0, 0));
  EXPECT_EQ(TakeHeard(), "a:enter a:over a:down a:over a:up a:tap ");
  Pointer::Press({0, 0});
  Pointer::Move({3, 0});
  RunFrames();
  Pointer::Release();
  // The drags and the "up" go to the collider that took the press, although the pointer has left
  // it. No tap follows, because the release came elsewhere.
  EXPECT_EQ(TakeHeard(), "a:over a:down a:exit a:drag a:drag a:up ");
}

TEST_F(PointerEvents, ACancelLetsGoOfThePressButTapsNothing) {
  Build(R"({"name": "a", "BoxCollider": {}})");
  Listen("a");
  const auto pressAndCancel = [] {
    Pointer::Press({0, 0});
    // A cancel ends the hold without counting as a release, so code that acts on releases does
    // nothing.
    Input::FeedCancel();
    RunFrames();
    EXPECT_TRUE(Input::WasCancelled() && !Input::WasReleased() && !Input::IsHeld());
  };
  pressAndCancel();
  EXPECT_EQ(TakeHeard(), "a:enter a:over a:down a:exit a:up ");
  // The button covers the collider at the same point, so "a" stays silent in the second round
  // although it still listens.
  BuildCanvas(R"({"name": "button", "size": [160, 160], "Image": {}})");
  Listen("button");
  pressAndCancel();
  EXPECT_EQ(TakeHeard(), "button:enter button:press button:exit button:release ");
}

TEST_F(PointerEvents, InterfaceEventsBubbleToTheNearestHandler) {
  // The image that is hit has no listener. Its events climb to "button" and stop there, so "panel"
  // hears none of them.
  BuildCanvas(R"({"name": "panel", "size": [800, 800], "Image": {}, "children": [
    {"name": "button", "children": [{"size": [160, 160], "Image": {}}]}]})");
  Listen("panel");
  Listen("button");

  Pointer::Tap(Vec2(0, 0));
  EXPECT_EQ(TakeHeard(), "button:enter button:press button:release button:tap ");
  EXPECT_TRUE(IsPointerOverInterface());
  Pointer::Press({0, 0});
  Pointer::Move({3, 0});
  Pointer::Release();
  // The pointer now enters the panel, but the release still goes to the button that was pressed,
  // and neither gets a tap.
  EXPECT_EQ(TakeHeard(), "button:press button:exit panel:enter button:release ");
}

TEST_F(PointerEvents, WhatIsDrawnOnTopTakesThePress) {
  Build(R"({"children": [
    {"name": "high", "BoxCollider": {}, "SpriteRenderer": {"sortingOrder": 2}},
    {"name": "low", "BoxCollider": {"size": [4, 4]}, "SpriteRenderer": {"sortingOrder": 1}},
    {"name": "deaf", "BoxCollider": {"size": [8, 8]}, "SpriteRenderer": {"sortingOrder": 3}},
    {"name": "body", "RigidBody": {"type": "static"},
     "children": [{"position": [5, 5], "BoxCollider": {}}]}]})");
  // "deaf" gets no listener. Though it is drawn on top, it is passed over: "high" takes the press
  // at the centre, and at (3, 3), where it lies alone, nothing is hit.
  for (const char* name : {"high", "low", "body"}) Listen(name);
  EXPECT_EQ(ReceiverAt({0, 0}), "high");
  EXPECT_EQ(ReceiverAt({1, 1}), "low");
  EXPECT_EQ(ReceiverAt({3, 3}), "nothing");
  // The collider belongs to a child, but its parent has the body and the listener, so the parent
  // receives.
  EXPECT_EQ(ReceiverAt({5, 5}), "body");

  // Unlike a collider, a graphic without a listener blocks what lies behind it.
  BuildCanvas(R"({"name": "dimmer", "anchor": [0, 0, 1, 1], "Image": {}})");
  EXPECT_EQ(ReceiverAt({0, 0}), "swallowed");
  // This sorting layer puts the sprite in front of the canvas, so the dimmer no longer covers it.
  Find<Sorted>("low")->SetSortingLayerName("InFrontOfUI");
  EXPECT_EQ(ReceiverAt({0, 0}), "low");
  Find<Graphic>("dimmer")->SetTakesPresses(false);
  EXPECT_EQ(ReceiverAt({5, 5}), "body");
}

TEST_F(PointerEvents, AGraphicScaledToNothingTakesNoPress) {
  // A zero scale collapses the graphic to a point and leaves its transform without an inverse, a
  // case the hit test has to survive.
  BuildCanvas(R"({"size": [100, 100], "scale": 0, "Image": {}})");
  EXPECT_EQ(ReceiverAt({3, 3}), "nothing");
}

TEST_F(PointerEvents, AStillPressSurvivesASquashButNotACover) {
  BuildCanvas(
      R"({"size": [800, 800], "Image": {}}, {"name": "b", "size": [160, 160], "Image": {}})");
  Listen("b");
  const Ref<Transform> button = Find<Transform>("b");

  // The press lands near the edge, and the button then shrinks as if squashed by it. The pointer
  // has not moved, so the tap must still count.
  Pointer::Press({0.95f, 0});
  button->SetLocalScale(Vec3(0.9f));
  Pointer::Release();
  EXPECT_EQ(TakeHeard(), "b:enter b:press b:release b:tap ");

  Pointer::Press({0, 0});
  // The new graphic comes on top and covers the button while it is held; the release then arrives
  // without a tap.
  BuildCanvas(R"({"anchor": [0, 0, 1, 1], "Image": {}})");
  Pointer::Release();
  EXPECT_EQ(TakeHeard(), "b:press b:exit b:release ");
}

TEST_F(PointerEvents, AHandlerMayThrowOrDestroyItsObject) {
  const auto canvas = BuildCanvas(R"({"name": "b", "size": [160, 160], "Image": {}})");
  // The press destroys the whole canvas and then throws. No release or tap may reach the destroyed
  // object, and the exception must turn up once in the list of escaped ones.
  Listen("b")->afterPress = [&] {
    canvas->Destroy();
    throw std::runtime_error("broken");
  };
  Pointer::Tap(Vec2(0, 0));
  EXPECT_EQ(TakeHeard(), "b:enter b:press ");
  EXPECT_EQ(std::exchange(escaped, {}).size(), 1u);
}

}  // namespace
