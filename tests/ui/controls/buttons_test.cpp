/*
 * Plays the pointer on buttons and checks their scale, colours, sounds and events. Make builds a
 * canvas with one button and adds a listener that notes which clips play at each click, so a test
 * can tell whether the sound came first. PeakScale runs frames while it measures, so checks after
 * it see the button once its bounce is over. The last two tests build canvases of their own, for
 * an extended button and a darkener.
 */
#include "platform/canvas/image.h"
#include "platform/text/text.h"
#include "support/sounds.h"
#include "ui/controls/button_extended.h"
#include "ui/controls/controls_test.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/screen_darkener.h"

namespace {

using testing::Contains;
using testing::Not;

class JuicyButtons : public ControlsTest {
 protected:
  /// A button of rest scale 2, on the rows of a scrolling list where `inList`.
  void Make(std::string_view fields = "", bool inList = false) {
    BuildCanvas(fmt::format(R"({{"size": [900, 900], "ScrollList": {}, "children": [
      {{"name": "rows", "size": [900, 900], "children": [
        {{"name": "button", "template": "TextButton", "scale": 2, "JuicyButton": {{{}}}}}]}}]}})",
                            inList ? R"({"content": "rows"})" : "null", fields));
    button = Find<JuicyButton>("button");
    button->onClick.AddListener([this] { clicks.push_back(PlayingClips()); });
  }

  Vec3 Scale() const { return button->GetTransform().LocalScale(); }
  float PeakScale() const {
    float peak = 0;
    // The scale is read before each frame runs, so the value at the start counts too.
    for (int frame = 0; frame < 15; ++frame, RunFrames()) peak = std::max(peak, Scale().x);
    return peak;
  }

  Ref<JuicyButton> button;
  std::vector<std::vector<std::string>> clicks;  // What was playing at each.
};

TEST_F(JuicyButtons, ATapSquashesBouncesAndSoundsBeforeItClicks) {
  Make();
  Pointer::Press({0, 0});
  RunSeconds(0.12);
  // Pressed, the button shrinks to 0.9 of its rest scale, 2 * 0.9 = 1.8; the bounce after release
  // peaks at 1.1 of it, 2.2.
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(1.8f)));
  Pointer::Release();
  EXPECT_THAT(clicks, testing::ElementsAre(Contains("click")));
  EXPECT_NEAR(PeakScale(), 2.2f, 0.01f);
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(2)));
}

TEST_F(JuicyButtons, QuickTapsKeepTheRestScale) {
  Make(R"("playButtonCustomAudio": "grab")");
  // A tap takes only two frames, so the next press comes in the middle of an animation. The scale
  // at that moment must not be taken for the rest scale, or the button would drift from 2.
  for (int i = 0; i < 3; ++i) Pointer::Tap("button");
  button->StopAllAnim();
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(2)));
  EXPECT_THAT(clicks.at(2), testing::AllOf(Contains("grab"), Not(Contains("click"))));
}

TEST_F(JuicyButtons, LeavingBouncesBackWithoutAClick) {
  Make(R"("resizeDirection": "Horizontal", "changeColorOnPress": true)");
  Pointer::Press({0, 0});
  RunSeconds(0.12);
  // Only x is squashed when the direction is horizontal.
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(1.8f, 2)));
  EXPECT_EQ(button->GetComponent<Image>()->GetColor(), (Color{1, 0.55f, 0.5f, 1}));
  // This point lies off the button, so the bounce starts now, before the release, and the release
  // no longer counts as a click.
  Pointer::Move({0, 5});
  EXPECT_NEAR(PeakScale(), 2.2f, 0.01f);
  Pointer::Release();
  EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color{});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(JuicyButtons, ScrollingItsListReturnsItWithoutBounceOrClick) {
  Make("", true);
  Pointer::Press({0, 0});
  // The list takes this small move as a scroll and the press is given up. The peak of 2 shows that
  // the button returns without overshooting.
  Pointer::Move({0, 0.5f});
  Pointer::Release();
  EXPECT_NEAR(PeakScale(), 2, 0.001f);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(JuicyButtons, DisabledItChangesItsLooksAndIgnoresTaps) {
  Make(R"("disabledTextColor": "#0000ff", "changeColorOnDisabled": true)");
  const auto image = button->GetComponent<Image>();
  button->SetInteractable(false);
  // Disabling twice must not store the disabled look as the normal one; the checks after enabling
  // it again would show that.
  button->SetInteractable(false);
  Pointer::Tap("button");
  EXPECT_TRUE(clicks.empty());
  EXPECT_THAT(PlayingClips(), Not(Contains("click")));
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(2)));
  EXPECT_EQ(image->GetSprite().Name(), "button_disabled");
  EXPECT_EQ(image->GetColor(), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(button->TextField()->GetColor(), (Color{0, 0, 1, 1}));

  button->SetInteractable(true);
  EXPECT_EQ(image->GetSprite().Name(), "button_green");
  EXPECT_EQ(image->GetColor(), Color{});
}

TEST_F(JuicyButtons, DisabledUnderTheFingerItDoesNotStaySquashed) {
  Make();
  Pointer::Press({0, 0});
  // The press has already begun to squash the button, so it must recover even though it no longer
  // accepts the release as a click.
  button->SetInteractable(false);
  Pointer::Release();
  RunSeconds(0.2);
  EXPECT_THAT(Scale(), IsCloseTo(Vec2(2)));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlsTest, AnExtendedButtonRelaysEverythingWhileInteractable) {
  BuildCanvas(R"({"name": "b", "size": [200, 200], "Image": {}, "ButtonExtended": {}})");
  const auto button = Find<ButtonExtended>("b");
  std::string heard;
  // The listeners share one string, so the comparison below checks the order of events as well as
  // their number.
  const auto note = [&](const char* what) { return [&heard, what] { heard += what; }; };
  button->onEnter.AddListener(note("enter "));
  button->onPress.AddListener(note("press "));
  button->onRelease.AddListener(note("release "));
  button->onClick.AddListener(note("click "));
  button->onExit.AddListener(note("exit"));
  Vec2 releasedAt;
  button->onReleaseExtended.AddListener(
      [&](const PointerData& p) { releasedAt = p.worldPosition; });

  Pointer::Press({1, 0});
  EXPECT_TRUE(button->isPressing());
  Pointer::Release();
  Pointer::Move({5, 0});
  // From here the tap must add nothing to the string.
  button->interactable = false;
  Pointer::Tap("b");
  EXPECT_EQ(heard, "enter press release click exit");
  // Release happens where the pointer was pressed. Had the disabled button relayed the later tap,
  // this would be the button's own position instead.
  EXPECT_THAT(releasedAt, IsCloseTo(Vec2(1, 0)));
  EXPECT_THAT(PlayingClips(), Not(Contains("click")));
}

TEST_F(ControlsTest, ADarkenerReportsItsCloseButtonAndStaysUntilClosed) {
  BuildCanvas(R"({"template": "Backdrop", "ScreenDarkener": {"closeButton": "closeButton"},
                  "children": [{"template": "CloseButton"}]})");
  const auto darkener = Find<ScreenDarkener>("Backdrop");
  int reports = 0;
  darkener->OnCloseButtonClicked.AddListener([&] { ++reports; });
  Pointer::Tap("closeButton");
  EXPECT_EQ(reports, 1);
  // The click only reports; the darkener is still there until Close. One frame later the reference
  // tests false.
  darkener->Close();
  RunFrames();
  EXPECT_FALSE(darkener);
}

}  // namespace
