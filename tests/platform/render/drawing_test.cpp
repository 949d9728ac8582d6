/*
 * Renders small scenes into a 200 by 200 picture and compares single pixels with expected colours.
 * Tests build objects from JSON or hand a callback to a Scribbler, call Shoot to capture the
 * display into picture, then sample it, mostly through At in world units. A change to the scene
 * shows only after another Shoot. Objects stay in the scene between shots, so tests that build
 * several scenes in a loop deactivate each one when done.
 */
#include <fmt/format.h>

#include "platform/core/files.h"
#include "platform/render/draw_list.h"
#include "platform/render/gizmos.h"
#include "platform/render/glyph_sheet.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/window/display.h"
#include "support/engine_test.h"

namespace {

using testing::Not;

constexpr Color black{0, 0, 0}, red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, white{};

// Alpha is ignored. The tolerance of 0.06 forgives small rendering differences yet tells apart
// quarter steps of a gradient.
MATCHER_P(Is, expected, "") {
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.06f;
}

struct Scribbler final : Renderer {
  void Draw(DrawList& list) override { draw(list); }
  std::function<void(DrawList&)> draw;
};

/// Sees ten units each way from the origin, at ten pixels to the unit.
class Drawing : public EngineTest {
 protected:
  Drawing() {
    Screen::SetSize(200, 200);
    Build(R"({"Camera": {"halfHeight": 10}})");
  }

  void Shoot() { picture = Display::Capture(); }
  // The Scribbler stays in the scene and runs its callback again at each later Shoot, so locals
  // captured by reference must outlive the last picture.
  void Shoot(std::function<void(DrawList&)> draw) {
    Scenes::CreateObject("Scribble")->AddComponent<Scribbler>()->draw = std::move(draw);
    Shoot();
  }
  Color At(float x, float y) const {
    return picture.At(static_cast<int>(100 + x * 10), static_cast<int>(100 + y * 10));
  }

  /// The field of a disc whose radius is a quarter of the glyph's box.
  static Rect DiscGlyph() {
    std::vector<std::uint8_t> field;
    for (int i = 0; i < 32 * 32; ++i) {
      // The value is 128 on the rim, higher inside and lower outside, clamped to a byte. Texels 0
      // to 31 centre on 15.5, and the radius of 8 is a quarter of 32.
      const float inside = 8 - glm::length(Vec2(i % 32, i / 32) - 15.5f);
      field.push_back(std::clamp(128 + inside * 128 / GlyphSheet::spread, 0.f, 255.f));
    }
    return GlyphSheet::Add(32, 32, field).value();
  }

  Picture picture;
};

TEST_F(Drawing, PicturesAndPressesShareOneOrder) {
  // The strings are spliced into the JSON of A's renderer, B's group and the renderer of B's
  // child. With equal orders the later sibling is on top, a disabled group counts for nothing, and
  // a layer outranks order 900. An enabled group of order -1 holds its child below A, even a child
  // in the UI layer.
  const struct {
    const char *first, *group, *second;
    bool secondOnTop;
  } cases[] = {
      {"", R"("enabled": false)", "", true},
      {R"(, "sortingOrder": 1)", R"("enabled": false)", "", false},
      {"", R"("enabled": false, "sortingOrder": 5)", R"(, "sortingOrder": -32768)", false},
      {R"(, "sortingOrder": 900)", R"("enabled": false)", R"(, "sortingLayer": "UI")", true},
      {"", R"("sortingOrder": -1)", R"(, "sortingLayer": "UI")", false},
      {R"(, "sortingOrder": 3)", R"("sortingOrder": 4)", R"(, "sortingOrder": -9)", true},
  };
  for (const auto& [first, group, second, secondOnTop] : cases) {
    const auto root = Build(fmt::format(R"({{"children": [
        {{"name": "A", "SpriteRenderer": {{"sprite": "white", "size": [2, 2], "color": "#ff0000"{}}}}},
        {{"name": "B", "SortingGroup": {{{}}}, "children": [
          {{"SpriteRenderer": {{"sprite": "white", "size": [2, 2], "color": "#00ff00"{}}}}}]}}]}})",
                                        first, group, second));
    SCOPED_TRACE(fmt::format("{} | {} | {}", first, group, second));
    Shoot();
    EXPECT_THAT(At(0, 0), Is(secondOnTop ? green : red));
    EXPECT_EQ(DrawOrder::Of(*root->FindDescendant("B")) > DrawOrder::Of(*root->FindDescendant("A")),
              secondOnTop);
    root->SetActive(false);
  }
}

TEST_F(Drawing, SpritesStandUprightAndFlipAboutTheirPivot) {
  Build(R"({"name": "S", "scale": 4, "SpriteRenderer": {"sprite": "chalk_drawing"}})");
  const auto chalk = Find<SpriteRenderer>("S");
  const Rect bounds = chalk->WorldBounds();
  Shoot();
  const Color stick = At(1.8f, 2.4f);
  EXPECT_THAT(stick, Not(Is(black)));
  EXPECT_THAT(At(-1.8f, 2.4f), Is(black));

  chalk->SetFlipX(true);
  Shoot();
  EXPECT_THAT(At(-1.8f, 2.4f), Not(Is(black)));
  EXPECT_THAT(At(1.8f, 2.4f), Is(black));
  EXPECT_FLOAT_EQ(chalk->WorldBounds().min.x, -bounds.max.x);
}

TEST_F(Drawing, SlicingKeepsTheEndsAndCanCutTheRestAway) {
  const Sprite bar = Sprite::Named("bar_fixed");
  const Vec2 size = bar.Size() / 10.f;
  Shoot([&](DrawList& list) {
    list.AddSprite(bar, {{-9, 4}, Vec2(-9, 4) + size}, white);
    list.AddSliced(bar, {{-9, -2}, {9, size.y - 2}}, white, {.unit = 0.1f});
    list.AddSliced(bar, {{-9, -8}, {9, size.y - 8}}, white,
                   {.unit = 0.1f, .tiled = true, .shown = {{0, 0}, {0.5f, 1}}});
  });
  for (float x = -8.95f; x < -7.5f; x += 0.3f) {
    EXPECT_THAT(At(x, -1.45f), Is(At(x, 4.55f)));
    EXPECT_THAT(At(x, -7.45f), Is(At(x, 4.55f)));
  }
  EXPECT_THAT(At(6, 0), Not(Is(black)));
  // Half of the 18 units is shown, so the cut falls at x 0, between these two samples.
  EXPECT_THAT(At(-0.15f, -6), Is(At(-0.15f, 0)));
  EXPECT_THAT(At(0.15f, -6), Is(black));
}

TEST_F(Drawing, PropertyBlocksGiveArcsAndGradients) {
  Build(R"({"name": "S", "SpriteRenderer": {"sprite": "white", "size": [16, 16]}})");
  MaterialProperties block;
  block.SetColor("_LeftColor", red);
  block.SetColor("_RightColor", blue);
  Find<SpriteRenderer>("S")->SetPropertyBlock(block);
  Shoot();
  EXPECT_THAT(At(-4, 0), Is(Mix(red, blue, 0.25f)));

  for (const float hidden : {0.f, 45.f, 100.f, 270.f, 360.f}) {
    // A fresh block drops the gradient colours, so what stays visible is plain white again.
    block = {};
    block.SetFloat("_Arc1", hidden);
    Find<SpriteRenderer>("S")->SetPropertyBlock(block);
    Shoot();
    for (float degrees = 7; degrees < 360; degrees += 15) {
      const float angle = degrees * radiansPerDegree;
      // Sine for x and cosine for y measure clockwise from the top. With 45 hidden, 37 degrees is
      // black and 52 white; no sample falls on a boundary.
      EXPECT_THAT(At(7 * std::sin(angle), 7 * std::cos(angle)),
                  Is(degrees < hidden ? black : white))
          << degrees << " of " << hidden;
    }
  }
}

TEST_F(Drawing, StencilsAndClipsLimitWhatFollows) {
  using enum Stencil::Compare;
  const Rect everywhere{Vec2(-10), Vec2(10)};
  Shoot([&](DrawList& list) {
    // The ball marks the stencil with 1 but leaves no colour. At (-2, 0) blue is then refused by
    // the stencil and green by the clip, so black remains.
    list.SetStencil({always, Stencil::Operation::replace, 1, false});
    list.AddSprite(Sprite::Named("ball_red"), {Vec2(-5), Vec2(5)}, white);
    list.SetStencil({.compare = notEqual, .reference = 1});
    list.AddSprite({}, everywhere, blue);
    list.SetStencil({.compare = equal, .reference = 1});
    list.SetClip(Rect{{0, -10}, {10, 10}});
    list.AddSprite({}, everywhere, green);
  });
  EXPECT_THAT(At(-2, 0), Is(black));
  EXPECT_THAT(At(2, 0), Is(green));
  EXPECT_THAT(At(4.6f, 4.6f), Is(blue));  // The mask's own corner is transparent.
}

TEST_F(Drawing, LabelsAmongSpritesShareABatchUnlessTheyAreCovered) {
  const Rect disc = DiscGlyph();
  bool covered = false;
  Shoot([&](DrawList& list) {
    // Each disc has radius 1 around x + 2. In the last box that is 7, so 8.25 lies beyond the red
    // but within the heavier green, and 8.75 beyond both.
    for (const float x : {-9.f, -2.f, 5.f}) {
      const Rect rect{{x, -2}, {x + 4, 2}};
      list.AddSprite({}, rect, blue);
      list.AddGlyph(disc, rect, {.color = green, .weight = 4});
      list.AddGlyph(disc, rect, {.color = red});
    }
    if (covered) list.AddSprite({}, {Vec2(-1), Vec2(1)}, {0, 0, 1, 0.5f});
  });
  // Nine additions take two calls although sprites and glyphs alternate, because no box touches
  // another.
  EXPECT_EQ(Display::DrawCalls(), 2);
  EXPECT_THAT(At(7, 0), Is(red));
  EXPECT_THAT(At(8.25f, 0), Is(green));
  EXPECT_THAT(At(8.75f, 0), Is(blue));

  covered = true;
  Shoot();
  EXPECT_EQ(Display::DrawCalls(), 3);
  EXPECT_THAT(At(0, 0), Is(Mix(red, blue, 0.5f)));
}

TEST_F(Drawing, MeshesLinesAndBandsHaveSmoothEdges) {
  // The upper edge of each runs through about (0, 1), at a slight slope.
  for (const char* shape : {
           R"("LineRenderer": {"positions": [[-9, -1], [9, 1]], "width": 2})",
           R"("ShapeRenderer": {}, "ShapeController": {"thickness": 2,
              "spline": [{"position": [-9, -1]}, {"position": [9, 1]}]})",
           R"("MeshRenderer": {}, "MeshFilter": {"mesh":
              {"vertices": [[-9, 0], [9, 2], [0, -5]], "triangles": [0, 1, 2]}})",
       }) {
    const auto object = Build(fmt::format("{{{}}}", shape));
    Shoot();
    EXPECT_THAT(At(0, 0.6f), Is(white)) << shape;
    EXPECT_THAT(At(0, 1.4f), Is(black)) << shape;
    int greys = 0;
    // Row 110 is y 1. An edge of slope 1/9 needs about nine columns to cross one row, so several
    // are partly covered; a hard edge would give no greys.
    for (int x = 80; x < 120; ++x) greys += std::abs(picture.At(x, 110).r - 0.5f) < 0.4f;
    EXPECT_GE(greys, 5) << shape;
    object->SetActive(false);
  }
}

TEST_F(Drawing, ATrailFadesBehindItsObjectAndEndsWhenItRests) {
  const auto comet = Build(R"({"TrailRenderer": {"time": 0.5, "startWidth": 1, "endWidth": 1,
                                                 "colorGradient": ["#ff0000", "#ff000000"]}})");
  for (int frame = 0; frame <= 60; ++frame) {
    // Sixteen units in sixty frames is 16 a second, so half a second of trail reaches from 8 back
    // to 0. x 6 is a quarter along it and x 2 three quarters.
    comet->GetTransform().SetPosition(Vec2(-8 + 16 * frame / 60.f, 0));
    RunFrames();
  }
  Shoot();
  EXPECT_THAT(At(6, 0), Is(Mix(red, black, 0.25f)));
  EXPECT_THAT(At(2, 0), Is(Mix(red, black, 0.75f)));
  EXPECT_THAT(At(-2, 0), Is(black));
  RunSeconds(0.6);
  Shoot();
  EXPECT_THAT(At(7.9f, 0), Is(black));
}

TEST_F(Drawing, ParticlesFlyInTheirObjectsUnitsAndFallDownTheScreen) {
  Build(R"({"scale": 0.1, "rotation": -90, "ParticleSystem": {
      "bursts": [{"count": 1}], "shape": {"kind": "cone", "angle": 0}, "colors": ["#00ff00"],
      "startLifetime": 2, "startSpeed": 50, "startSize": 10, "gravity": 80}})");
  RunSeconds(1);
  Shoot();
  // The scale of 0.1 makes speed 50 into 5 and gravity 80 into 8, so one second carries the
  // particle 5 right and 8 / 2 = 4 down. Its size becomes 1, leaving x 6 outside.
  EXPECT_THAT(At(5, -4), Is(green));
  EXPECT_THAT(At(6, -4), Is(black));
}

TEST_F(Drawing, ScreenshotsFollowTheScreenAndReportFailure) {
  Gizmos::SetColor(red);
  Gizmos::DrawWireCircle({0, 0}, 5);
  Shoot();
  EXPECT_THAT(At(4.95f, 0), Is(red));
  Screen::SetSize(60, 400);
  Shoot();
  // At assumes the old size. Here 400 pixels show 20 units, so the circle's top is at row 200 + 5
  // * 20 = 300, just above this one.
  EXPECT_THAT(picture.At(30, 299), Is(red));

  Display::SaveScreenshot(folder.Path() / "shot.png");
  EXPECT_EQ(ReadFile(folder.Path() / "shot.png").substr(1, 3), "PNG");
  EXPECT_THROW(Display::SaveScreenshot(folder.Path() / "missing/shot.png"), std::runtime_error);
}

}  // namespace
