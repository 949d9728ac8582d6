/*
 * Checks displays that show a value or cut away part of a picture: a bar that counts over several
 * frames, a radial fill driven by a shader property, and an inverse mask. The first follows a
 * running task, while the others look at the result directly.
 */
#include "platform/canvas/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/text.h"
#include "support/sounds.h"
#include "ui/controls/controls_test.h"
#include "ui/controls/radial_fill.h"
#include "ui/controls/ui_bar.h"

namespace {

TEST_F(ControlsTest, ABarCountsAndFillsToItsNewValue) {
  BuildCanvas(R"({"template": "ProgressBar", "UIBar": {"barFillTD": {"dur": 1}}})");
  const auto bar = Find<UIBar>("ProgressBar");
  bar->Init(3, 10);
  const Task<> change = bar->ChangeValue(7);
  EXPECT_THAT(PlayingClips(), testing::Contains("bar_fill"));

  std::vector<std::string> shown;
  int frames = 0;
  // The limit of 100 frames ends the loop if the task never completes. A duration of 1 second
  // should take about 60.
  for (; !change.IsCompleted() && frames < 100; ++frames, RunFrames()) {
    const std::string& text = Find<Text>("Count")->GetText();
    // A text is kept only when it differs from the last, so the list shows each step of the count
    // once.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_THAT(shown, testing::ElementsAre("3/10", "4/10", "5/10", "6/10", "7/10"));
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(bar->cur, 7);
  EXPECT_FLOAT_EQ(Find<Image>("Fill")->FillAmount(), 0.7f);
}

TEST_F(ControlsTest, ARadialFillHidesTheRestOfItsArcAndKeepsOtherProperties) {
  const auto object = Build(R"({"SpriteRenderer": {}, "RadialFIll": {}})");
  const auto renderer = object->GetComponent<SpriteRenderer>();
  MaterialProperties block;
  block.SetFloat("_Other", 1);
  renderer->SetPropertyBlock(block);
  object->GetComponent<RadialFIll>()->SetFillAmount(0.25f);
  // A quarter is filled, so the hidden arc is 360 * 0.75 = 270 degrees.
  EXPECT_EQ(renderer->Properties().GetFloat("_Arc1"), 270);
  EXPECT_TRUE(renderer->Properties().Has("_Other"));
}

TEST_F(ControlsTest, AnInverseMaskLeavesAHoleAndFollowsItsMaterial) {
  BuildCanvas(R"({"size": [160, 160], "Image": {}, "Mask": {"showGraphic": false},
                  "children": [{"name": "dimmer", "size": [800, 800], "ImageInverseMask": {}}]})");
  const Picture picture = Display::Capture();
  // The dimmer is missing inside the small mask and visible beyond it, the reverse of a usual
  // mask.
  EXPECT_EQ(At(picture, {0, 0}), (Color{0, 0, 0, 1}));
  EXPECT_EQ(At(picture, {3, 0}), Color{});

  Material shiny;
  shiny.SetInt("_Shine", 2);
  Find<Image>("dimmer")->SetMaterial(shiny);
  const Material& used = Find<Image>("dimmer")->MaterialForRendering();
  // The material used for drawing must combine the new material's own values with the stencil
  // setting of the inverse mask.
  EXPECT_EQ(used.GetInt("_Shine"), 2);
  EXPECT_EQ(used.GetInt("_StencilComp"), 6);
}

}  // namespace
