/*
 * Takes small SVG drawings through loading, rasterizing, packing and saving, and checks the
 * pixels, the index and the error messages. The fixture first writes a palette and a shared shape,
 * because the drawings refer to both. Render loads and rasterizes in one go, and the output folder
 * outlives each call, so a second call meets the pictures of the first. The packing test needs no
 * folder and makes its own images.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "art_builder/atlas.h"
#include "art_builder/drawing.h"
#include "art_builder/files.h"
#include "art_builder/rasterizer.h"
#include "platform/codec/json.h"
#include "support/engine_test.h"

namespace art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Svg(std::string_view attributes, std::string_view body = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body);
}

class ArtBuilder : public testing::Test {
 protected:
  ArtBuilder() {
    source.Write("palette.json",
                 R"({"inks": {"red": {"main": "#f00"}, "blue": {"main": "#00f"}}})");
    // A drawing in another file can use this shape as `#top`, which covers the upper 2 units of an
    // 8 by 4 box.
    source.Write("common.svg", Svg("", R"(<defs><rect id="top" width="8" height="2"/></defs>)"));
  }

  std::vector<Image> Render() { return Rasterize(LoadDrawings(source.Path()), output.Path()); }

  TempFolder source;
  TempFolder output;
};

TEST_F(ArtBuilder, APatternBecomesOnePremultipliedSpriteForEachColour) {
  source.Write("flags/flag.svg", Svg(R"(viewBox="0 0 8 4" data-colors="inks" data-density="2"
                                        data-pivot="0 .25" data-border="1 0 3 2")",
                                     R"(<use href="#top" fill="{main}" opacity=".2"/>)"));
  const auto drawings = LoadDrawings(source.Path());
  Save(Pack(Render(), 64), drawings, output.Path());

  const Json index = Json::Parse(ReadFile(output.Path() / "atlas.json"));
  const std::string bytes = ReadFile(output.Path() / "atlas.rgba");
  const int width = index.At("width").AsInt();
  ASSERT_EQ(bytes.size(), 4u * width * index.At("height").AsInt());
  const auto pixel = [&](int x, int y) { return bytes.substr(4 * (y * width + x), 4); };
  // Opacity .2 gives an alpha of 0.2 * 255 = 51. The colour is premultiplied, so full red is
  // stored as 51 too, not as 255.
  const std::pair<const char*, std::string> cases[] = {{"flag_red", {51, 0, 0, 51}},
                                                       {"flag_blue", {0, 0, 51, 51}}};
  for (const auto& [name, ink] : cases) {
    const Json& sprite = index.At("sprites").At(name);
    EXPECT_EQ(sprite.At("size").Dump(), "[8,4]");
    EXPECT_EQ(sprite.At("pivot").Dump(), "[0,0.25]");
    EXPECT_EQ(sprite.At("border").Dump(), "[1,0,3,2]");
    const auto rect = [&](int i) { return sprite.At("rect").AsArray()[i].AsInt(); };
    // The 8 by 4 box at density 2 takes 16 by 8 pixels, while size above stays in drawing units.
    EXPECT_EQ(std::pair(rect(2), rect(3)), std::pair(16, 8));
    // The shape is 2 units high, which makes 4 rows: row 3 is the last with ink and row 4 the
    // first clear one.
    EXPECT_EQ(pixel(rect(0), rect(1) + 3), ink);
    EXPECT_EQ(pixel(rect(0), rect(1) + 4), std::string(4, 0));
  }
}

TEST_F(ArtBuilder, RendersAgainOnlyWhatHasChanged) {
  const auto draw = [&](std::string_view body) {
    source.Write("a/dot.svg", Svg(R"(viewBox="0 0 2 2")", body));
    return Render()[0].At(0, 0);
  };
  EXPECT_EQ(draw(R"(<use href="#top" fill="#f00"/>)"), (Pixel{255, 0, 0, 255}));
  const auto rendered = last_write_time(output.Path() / "dot.png");
  // Nothing has changed since the last render, so the file must keep its write time.
  Render();
  EXPECT_EQ(last_write_time(output.Path() / "dot.png"), rendered);

  // A failed render must not leave the old picture to be taken for the new one.
  EXPECT_THROW(draw("<unclosed>"), std::runtime_error);
  // The broken drawing is unchanged here, yet it must fail again rather than count as already
  // rendered.
  EXPECT_THROW(Render(), std::runtime_error);
  EXPECT_EQ(draw(R"(<use href="#top" fill="#0f0"/>)"), (Pixel{0, 255, 0, 255}));
}

TEST_F(ArtBuilder, SaysWhatIsWrongWithADrawing) {
  // This drawing is valid and matters to the last case, where the red variant of `dot` gets the
  // same name. The border case fails because 5 + 5 is more than the 8 units of the box.
  source.Write("a/dot_red.svg", Svg(R"(viewBox="0 0 8 8")"));
  const std::pair<std::string, const char*> cases[] = {
      {"nothing", "dot.svg: expected an <svg>"},
      {Svg(""), "dot.svg: expected a viewBox"},
      {Svg(R"(viewBox="0 0 8 8" data-pivot="1")"), "data-pivot: expected 2"},
      {Svg(R"(viewBox="0 0 8 8" data-border="5 0 5 0")"), "data-border: expected"},
      {Svg(R"(viewBox="0 0 8 8" data-colors="paints")"), "no set \"paints\""},
      {Svg(R"(viewBox="0 0 8 8" data-colors="inks")", "{shade}"), "no {shade}"},
      {Svg(R"(viewBox="0 0 8 8" data-colors="inks")"), "two drawings are named dot_red"},
  };
  for (const auto& [svg, complaint] : cases) {
    source.Write("b/dot.svg", svg);
    EXPECT_THAT([&] { LoadDrawings(source.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(AtlasPacking, EverySpriteIsAlignedAndRingedWithItsOwnEdge) {
  std::vector<Image> images;
  for (uint8_t i = 1; i <= 20; ++i) {
    // Sizes vary from 1 to 23 by 1 to 17; the first is 8 by 6. Each image has its own grey, so a
    // pixel tells which sprite it came from.
    images.push_back({1 + i * 7 % 23, 1 + i * 5 % 17});
    std::ranges::fill(images.back().pixels, Pixel{i, i, i, 255});
  }
  const Atlas atlas = Pack(images, 160);
  for (size_t i = 0; i < images.size(); ++i) {
    const auto [left, top, width, height] = atlas.rects[i];
    EXPECT_EQ(std::pair(left % 4, top % 4), std::pair(0, 0));
    // The ring is 4 pixels wide on each side. Neighbours may not share it, since each ring must
    // have its own sprite's colour.
    for (int y = top - 4; y < top + height + 4; ++y) {
      for (int x = left - 4; x < left + width + 4; ++x) {
        ASSERT_EQ(atlas.sheet.At(x, y), images[i].At(0, 0)) << "sprite " << i;
      }
    }
  }
  // The same images do not fit when the limit is 64, and Pack must throw rather than leave some
  // out.
  EXPECT_THROW(Pack(images, 64), std::runtime_error);
}

}  // namespace
}  // namespace art
