/*
 * Checks text from markup to pixels: which tags are taken out, what look each symbol gets, how
 * lines wrap, shrink and align, and which link lies under a point. Most tests lay out a Text on a
 * canvas and read its layout, which must follow later changes of text or rectangle. The last ones
 * capture a drawn letter and measure a distance field directly.
 */
#include "platform/text/text.h"

#include "platform/scene/rect_element.h"
#include "platform/scene/template.h"
#include "support/canvas_test.h"

namespace {

class Texts : public CanvasTest {
 protected:
  // The extra fields land inside the Text object straight after the font size, so they must begin
  // with a comma.
  static Ref<Text> Make(std::string_view text, Vec2 size, std::string_view fields = "") {
    const auto canvas = BuildCanvas(fmt::format(
        R"({{"size": [{}, {}], "Text": {{"fontSize": 100 {}}}}})", size.x, size.y, fields));
    const auto made = canvas->Children().front()->GetComponent<Text>();
    made->SetText(text);
    return made;
  }
};

TEST_F(Texts, KnownTagsVanishAndAnythingElseStays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Refill 900<sprite name=coin>", "Refill 900"},
      {"<link=\"https://a.example/?x=1\"><color=#E54C5D>Условия</color></link>!", "Условия!"},
      {"<style=golden_dynamic>a</style><size=50%>b</size><size=20>c", "abc"},
      {"1 < 2 <b> </color> <", "1 < 2 <b> </color> <"},
      {"<color=#12><size=0><size=nan><sprite name=no>",
       "<color=#12><size=0><size=nan><sprite name=no>"},
      {"cut \xe2\x82", "cut \xe2\x82"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(Make(text, {0, 0})->PlainText(), plain);
}

TEST_F(Texts, ClosingATagRestoresTheLookBeforeIt) {
  Markup markup;
  markup.Parse("<color=#ff0000>a<size=20><color=#0000ff>b</color>c</size></color>d", 40);
  ASSERT_EQ(markup.symbols.size(), 4u);
  EXPECT_EQ(markup.symbols[1].look.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(markup.symbols[2].look.color, (Color{1, 0, 0, 1}));
  // The size tag is still open at "c", and 20 over the base size of 40 gives 0.5.
  EXPECT_EQ(markup.symbols[2].look.scale, 0.5f);
  // With both tags closed no colour is set at all, which differs from being set to a default.
  EXPECT_FALSE(markup.symbols[3].look.color);
}

TEST_F(Texts, WrapsAtWordsAndBreaksOnlyThoseThatCannotFit) {
  const struct {
    const char* text;
    // An empty text has no line, but an empty line between two breaks counts. Trailing spaces
    // neither wrap nor widen the line.
    int lines;
  } cases[] = {{"", 0},       {"one", 1},        {"one         ", 1}, {"one two", 2},
               {"a\n\nb", 3}, {"sell/share", 2}, {"mmmmmmm", 3}};
  for (const auto& [text, lines] : cases) {
    const TextLayout& layout = Make(text, {320, 50})->Layout();
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, 320) << text;
  }
}

TEST_F(Texts, ShrinksToFitButNotBelowItsLeast) {
  const auto text = Make("Fortfahren", {400, 400}, R"(, "minFontSize": 40)");
  EXPECT_EQ(text->Layout().LineCount(), 1);
  EXPECT_NEAR(text->Layout().Size().x, 390, 10);
  text->SetText(std::string(300, 'm'));
  // The text stops shrinking here, and the next one starts from the full size again, not from this
  // one.
  EXPECT_EQ(text->Layout().FontSize(), 40);
  text->SetText("Go");
  EXPECT_EQ(text->Layout().FontSize(), 100);
}

TEST_F(Texts, AlignsInItsRectangleAsThatChanges) {
  const auto text = Make("ab ", {600, 400}, R"(, "align": "right", "verticalAlign": "bottom")");
  // The rectangle is centred on the origin, so its right edge is at 600 / 2. "b" touches it
  // because the trailing space takes no room.
  EXPECT_NEAR(text->Layout().Places()[1].Cell().max.x, 300, 1);
  EXPECT_NEAR(text->Layout().Places()[1].origin.y, -190, 10);
  text->GetComponent<RectElement>()->SetSizeDelta({800, 400});
  EXPECT_NEAR(text->Layout().Places()[1].Cell().max.x, 400, 1);
}

TEST_F(Texts, FindsTheLinkUnderAPoint) {
  const auto text = Make("<link=\"a\">terms</link>\nand\n<link=b>privacy</link>", {800, 800});
  EXPECT_EQ(text->LinkAt({0, 1.6f}), "a");
  EXPECT_EQ(text->LinkAt({0, 0}), std::nullopt);
  EXPECT_EQ(text->LinkAt({0, -1.6f}), "b");
  // Level with "privacy" but beyond its end.
  EXPECT_EQ(text->LinkAt({4, -1.6f}), std::nullopt);
}

TEST_F(Texts, TheFontKnowsWhatItCanShow) {
  EXPECT_TRUE(Font::Default().HasGlyphs("$1.99 € CHẤP NHẬN Добро się"));
  EXPECT_FALSE(Font::Default().HasGlyphs("120 円"));
}

TEST_F(Texts, ACloneDrawsUprightLettersWithOutlines) {
  const auto original = Build(R"({"Text": {"fontSize": 10, "color": "#ff0000",
    "fontMaterial": {"outlineColor": "#0000ff", "outlineWidth": 0.1}}})");
  original->GetComponent<Text>()->SetText("T");
  Clone(*original);
  // With the original hidden, whatever is drawn comes from the clone.
  original->SetActive(false);

  const Picture picture = Display::Capture();
  EXPECT_EQ(At(picture, {0, -3}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(At(picture, {2, 3.4f}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(At(picture, {1.2f, -2}), (Color{0, 0, 1, 1}));
  // Beneath the bar of the T; together with the red point at (2, 3.4) it rules out an upside-down
  // letter.
  EXPECT_EQ(At(picture, {2.5f, -3.4f}), (Color{0, 0, 0, 1}));
}

TEST(DistanceField, MeasuresBothSidesOfARing) {
  std::vector<OutlineEdge> ring;
  const auto addSquare = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    ring.insert(ring.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
  };
  addSquare({4, 4}, {20, 4}, {20, 20}, {4, 20});
  // Wound the opposite way to the outer square, which makes it a hole.
  addSquare({9, 9}, {9, 15}, {15, 15}, {15, 9});
  const auto field = MakeDistanceField(ring, 24, 24, 4);
  const std::pair<int, float> alongTheMiddle[] = {{0, -3.5f},  {3, -0.5f}, {6, 2.5f},
                                                  {11, -2.5f}, {19, 0.5f}, {23, -3.5f}};
  for (const auto& [x, distance] : alongTheMiddle) {
    // Bytes 0 to 255 stand for -4 to 4, positive inside the shape. Pixels are measured at their
    // centres: x = 6 means 6.5, which is 2.5 from both 4 and 9.
    EXPECT_NEAR((field[12 * 24 + x] / 127.5f - 1) * 4, distance, 0.05f) << x;
  }
}

}  // namespace
